#pragma once
// SdlKeyMap: SDL's key codes onto the engine's KeyCode. Keys the engine does not know map
// to nothing and are not injected. Needs SDL2.

#include <SDL_keycode.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

std::optional<KeyCode> KeyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
