/*
 * Works out the client rectangle of a new window from the usable area less its borders, scaling
 * down when needed and never up. Inside does the arithmetic, and ShrinkNote words the outcome from
 * the same inputs.
 */
#include "engine/app/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowFit WindowFit::Inside(int wantedWidth, int wantedHeight, ScreenArea usable, int borderTop,
                            int borderLeft, int borderBottom, int borderRight) {
    const int roomWidth = usable.width - borderLeft - borderRight;
    const int roomHeight = usable.height - borderTop - borderBottom;
    WindowFit fit;
    fit.window.width = wantedWidth;
    fit.window.height = wantedHeight;
    if (roomWidth > 0 && roomHeight > 0 && wantedWidth > 0 && wantedHeight > 0 &&
        (wantedWidth > roomWidth || wantedHeight > roomHeight)) {
        // The tighter side sets one scale for both. Wanting 540x960 in a room of 1366x728 gives
        // min(2.53, 0.758), so 409x728, with 409.5 rounded down to stay inside.
        const double scale = std::min(static_cast<double>(roomWidth) / wantedWidth,
                                      static_cast<double>(roomHeight) / wantedHeight);
        fit.window.width = std::max(1, static_cast<int>(std::floor(wantedWidth * scale)));
        fit.window.height = std::max(1, static_cast<int>(std::floor(wantedHeight * scale)));
        fit.shrunk = true;
    }
    // Centring uses the room, then adds the left border: (1366 - 409) / 2 puts that window at x
    // 478. A window left larger than its room gets a negative offset.
    fit.window.x = usable.x + borderLeft + (roomWidth - fit.window.width) / 2;
    fit.window.y = usable.y + borderTop + (roomHeight - fit.window.height) / 2;
    return fit;
}

std::string WindowFit::ShrinkNote(int wantedWidth, int wantedHeight, ScreenArea usable) const {
    return "the " + std::to_string(wantedWidth) + "x" + std::to_string(wantedHeight) +
           " window does not fit the display's usable " + std::to_string(usable.width) + "x" +
           std::to_string(usable.height) + ": opening " + std::to_string(window.width) + "x" +
           std::to_string(window.height);
}

}  // namespace engine
