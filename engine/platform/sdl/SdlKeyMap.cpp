/*
 * Translates an SDL key code to the engine's, by arithmetic for the runs of letters, digits and
 * function keys and by a switch for the rest. The result depends on the key code alone, so a press
 * and its release map alike. Codes with no match give an empty result, which the input feed skips.
 */
#include "engine/platform/sdl/SdlKeyMap.h"

namespace engine {

namespace {

// Relies on KeyCode listing its letters, digits and function keys in unbroken ascending runs:
// SDLK_c is 2 past SDLK_a, so it becomes the value 2 past KeyCode::A. Nothing checks the sum, so
// the caller bounds the key first.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

std::optional<KeyCode> KeyCodeFromSdl(SDL_Keycode key) {
    // Letters and digits are contiguous in both tables.
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        // The keypad's Enter is not told apart from the main one.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        // Android's back button is the phone's Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
