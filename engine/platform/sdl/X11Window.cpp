/*
 * Asks the X server itself for a window's position and size, through Xlib functions looked up at
 * run time. Whatever prevents an answer, such as another video driver, a missing library or a
 * failed query, gives an empty result, so callers need a fallback.
 */
#include "engine/platform/sdl/X11Window.h"

#include <cstring>

#ifdef BRIMVALE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#endif

namespace engine {

#ifdef BRIMVALE_X11
namespace {

// Xlib as SDL's X11 driver has loaded it (the executable does not link it, so a headless
// run never loads it): looked up once, kept for the process.
struct Xlib {
    decltype(&::XSync) sync = nullptr;
    decltype(&::XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&::XTranslateCoordinates) translateCoordinates = nullptr;
};

const Xlib* XlibFunctions() {
    // The lookup runs on the first call only, and a failed one is remembered as well.
    static const Xlib xlib = [] {
        Xlib found;
        void* handle = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return found;
        found.sync = reinterpret_cast<decltype(&::XSync)>(dlsym(handle, "XSync"));
        found.getWindowAttributes =
            reinterpret_cast<decltype(&::XGetWindowAttributes)>(dlsym(handle, "XGetWindowAttributes"));
        found.translateCoordinates =
            reinterpret_cast<decltype(&::XTranslateCoordinates)>(dlsym(handle, "XTranslateCoordinates"));
        return found;
    }();
    // All three or nothing, so callers need no check per function.
    return xlib.sync && xlib.getWindowAttributes && xlib.translateCoordinates ? &xlib : nullptr;
}

}  // namespace
#endif

std::optional<ScreenArea> RealWindowArea(SDL_Window* window) {
#ifdef BRIMVALE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!window || !driver || std::strcmp(driver, "x11") != 0) return std::nullopt;
    const Xlib* xlib = XlibFunctions();
    SDL_SysWMinfo info;
    // SDL reads the version to know which struct layout the caller was built with, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    if (!xlib || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Display* display = info.info.x11.display;
    // Waits until the server has handled the requests sent so far, so a resize just asked for
    // shows in the attributes.
    xlib->sync(display, False);
    XWindowAttributes attributes{};
    if (xlib->getWindowAttributes(display, info.info.x11.window, &attributes) == 0) return std::nullopt;
    int x = 0, y = 0;
    ::Window child = 0;
    // The attributes' own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's corner (0, 0) is translated to the root instead.
    xlib->translateCoordinates(display, info.info.x11.window, attributes.root, 0, 0, &x, &y, &child);
    return ScreenArea{x, y, attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}

}  // namespace engine
