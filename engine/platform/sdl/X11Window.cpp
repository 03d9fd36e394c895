#include "engine/platform/sdl/X11Window.h"

#include <cstring>

#ifdef BRIMVALE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace engine {

std::optional<ScreenArea> RealWindowArea(SDL_Window* window) {
#ifdef BRIMVALE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!window || !driver || std::strcmp(driver, "x11") != 0) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Display* display = info.info.x11.display;
    XSync(display, False);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return std::nullopt;
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display, info.info.x11.window, attributes.root, 0, 0, &x, &y, &child);
    return ScreenArea{x, y, attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace engine
