/*
 * Clips a safe area to the screen, corner by corner.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSafeArea(PixelRect area) {
    const int x0 = std::clamp(area.x, 0, _width);
    const int y0 = std::clamp(area.y, 0, _height);
    // Bounding by x0 keeps the width at 0 or more.
    const int x1 = std::clamp(area.x + area.width, x0, _width);
    const int y1 = std::clamp(area.y + area.height, y0, _height);
    _safeArea = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
