#pragma once
// X11Window: where a window really is on an X server. SDL records the size it asked for,
// which is not always what the window got: asked for fullscreen where no window manager
// takes such requests (none at all, or an old one like twm), SDL believes the window fills
// the display while it kept its size. Nothing on other video drivers, or when the build has
// no X11. Needs SDL2 and, on Linux, Xlib's headers (the library is the one SDL has loaded).

#include <SDL.h>

#include <optional>

#include "engine/app/WindowFit.h"

namespace engine {

// The window's client area in root-window coordinates, as the X server has it now.
std::optional<ScreenArea> RealWindowArea(SDL_Window* window);

}  // namespace engine
