#pragma once
// SdlInputFeed: turns SDL's input events into the scene's Input through its Inject calls,
// in viewport pixels from the bottom-left (see Letterbox). Mouse buttons 0 left, 1 right,
// 2 middle; touches get small finger ids (0, 1, ...) reused once lifted, as Input expects.
// The mouse events SDL makes up from touches (which == SDL_TOUCH_MOUSEID), and the touches
// it makes up from the mouse, are dropped, so one tap is never seen twice. Key repeats are
// dropped too (Input ignores a press of a held key anyway). Needs SDL2 and Input.

#include <SDL_events.h>

#include <vector>

#include "engine/render/Letterbox.h"

namespace engine {

class Input;

class SdlInputFeed {
public:
    // True when the event was an input event (fed or deliberately dropped).
    bool Feed(const SDL_Event& event, const Letterbox& letterbox, Input& input);

private:
    // Our finger id for SDL's; landing takes the lowest free id.
    int FingerFor(SDL_FingerID finger, bool landing);
    void Release(int id) { _fingers[static_cast<std::size_t>(id)] = kFree; }

    static constexpr SDL_FingerID kFree = -1;
    std::vector<SDL_FingerID> _fingers;  // index: our id
};

}  // namespace engine
