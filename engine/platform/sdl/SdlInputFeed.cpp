/*
 * Sorts SDL events by type, converts their positions to viewport pixels through the letterbox and
 * passes them to Input. Mouse positions arrive in window coordinates and finger positions as
 * fractions of the window, so each takes its own conversion. Fingers go through a slot table that
 * lasts between events and gives SDL's arbitrary ids small numbers.
 */
#include "engine/platform/sdl/SdlInputFeed.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlKeyMap.h"

namespace engine {

namespace {

// SDL's button numbers (1 left, 2 middle, 3 right) to ours; -1 for the others.
int ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

Vector2 WindowPoint(Sint32 x, Sint32 y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// Finds the finger's slot, whose index is our id. Slots are freed in place and not removed, so
// other fingers keep their ids: with 0 and 1 down, lifting 0 leaves the other at 1, and the next
// to land takes 0.
int SdlInputFeed::FingerFor(SDL_FingerID finger, bool landing) {
    auto it = std::find(_fingers.begin(), _fingers.end(), finger);
    if (it != _fingers.end()) return static_cast<int>(it - _fingers.begin());
    if (!landing) return -1;
    it = std::find(_fingers.begin(), _fingers.end(), kFree);
    // No slot is free, so the table grows by one; insert's result is kept because growing can
    // invalidate the old iterator.
    if (it == _fingers.end()) it = _fingers.insert(_fingers.end(), kFree);
    *it = finger;
    return static_cast<int>(it - _fingers.begin());
}

bool SdlInputFeed::Feed(const SDL_Event& event, const Letterbox& letterbox, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;
            // An unmapped key injects nothing, yet still counts as an input event.
            if (const auto key = KeyCodeFromSdl(event.key.keysym.sym)) {
                if (event.type == SDL_KEYDOWN)
                    input.InjectKeyDown(*key);
                else
                    input.InjectKeyUp(*key);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.InjectPointerMove(letterbox.WindowToViewport(WindowPoint(event.motion.x, event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = ButtonOf(event.button.button);
            if (button < 0) return true;
            const Vector2 at = letterbox.WindowToViewport(WindowPoint(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.InjectPointerDown(button, at);
            else
                input.InjectPointerUp(button, at);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const bool landing = event.type == SDL_FINGERDOWN;
            const int id = FingerFor(event.tfinger.fingerId, landing);
            if (id < 0) return true;  // a finger we never saw land
            const Vector2 at = letterbox.NormalizedToViewport({event.tfinger.x, event.tfinger.y});
            const TouchPhase phase = landing                          ? TouchPhase::Began
                                     : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                      : TouchPhase::Ended;
            input.InjectTouch(id, phase, at);
            // Freed last, as the Ended touch still goes out under this id.
            if (phase == TouchPhase::Ended) Release(id);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
