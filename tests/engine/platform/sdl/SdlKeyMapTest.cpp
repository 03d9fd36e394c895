/*
 * Checks the table from SDL key codes to engine keys, including that a key without an engine
 * counterpart gives an empty result.
 */
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlKeyMap.h"

namespace engine {
namespace {

// Letters, digits and function keys are sampled at both ends of their ranges. Escape and the
// Android back key share one engine key.
TEST(SdlKeyMap, MapsTheKeysTheGameUses) {
    const struct {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_a, KeyCode::A},
                 {SDLK_z, KeyCode::Z},
                 {SDLK_0, KeyCode::Alpha0},
                 {SDLK_9, KeyCode::Alpha9},
                 {SDLK_F1, KeyCode::F1},
                 {SDLK_F12, KeyCode::F12},
                 {SDLK_ESCAPE, KeyCode::Escape},
                 {SDLK_AC_BACK, KeyCode::Escape},
                 {SDLK_RETURN, KeyCode::Return},
                 {SDLK_SPACE, KeyCode::Space},
                 {SDLK_LEFT, KeyCode::Left},
                 {SDLK_RCTRL, KeyCode::RightControl},
                 {SDLK_BACKQUOTE, KeyCode::BackQuote}};
    // The key's SDL name is printed on failure to show which row broke.
    for (const auto& c : cases) EXPECT_EQ(KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    EXPECT_FALSE(KeyCodeFromSdl(SDLK_CAPSLOCK).has_value());
}

}  // namespace
}  // namespace engine
