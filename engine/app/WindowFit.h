#pragma once
// WindowFit: where a new window goes on a display. A window must open whole inside the
// display's usable area (the desktop minus panels and docks): one that would not fit is
// shrunk, keeping its shape (the game's 9:16 stays 9:16), to the largest size that does,
// and every window is centred in that area. CPU-only, so the rule is tested without a
// display; SdlPlatform feeds it SDL's usable bounds and the window's decorations.

#include <string>

namespace engine {

struct ScreenArea {
    int x = 0;  // from the desktop's top-left, in SDL window points
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

struct WindowFit {
    ScreenArea window;  // the client area: position and size
    bool shrunk = false;

    // The window of the wanted size placed in the usable area; borders are the window
    // manager's decorations (title bar on top), which must fit as well. An area too small
    // to hold anything leaves the wanted size as it is, centred.
    static WindowFit Inside(int wantedWidth, int wantedHeight, ScreenArea usable, int borderTop = 0,
                            int borderLeft = 0, int borderBottom = 0, int borderRight = 0);

    // "the 540x960 window does not fit the display's usable 1366x768: opening 409x728"
    std::string ShrinkNote(int wantedWidth, int wantedHeight, ScreenArea usable) const;
};

}  // namespace engine
