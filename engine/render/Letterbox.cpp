/*
 * Fits the reference-shaped picture into the drawable area and converts positions into it. The
 * constructor works out everything, so a resize needs a new Letterbox. Both public conversions
 * first reach drawable pixels from the top-left, then share DrawableToViewport for the flip and
 * offset.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Screen.h"

namespace engine {

// Raising sizes to at least 1 keeps the later divisions by window size valid.
Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : _windowWidth(std::max(windowWidth, 1)),
      _windowHeight(std::max(windowHeight, 1)),
      _drawableWidth(std::max(drawableWidth, 1)),
      _drawableHeight(std::max(drawableHeight, 1)) {
    // Integer arithmetic so a 540×960 window is exactly 540×960 and never 539 by rounding.
    const std::int64_t rw = Screen::kReferenceWidth;
    const std::int64_t rh = Screen::kReferenceHeight;
    const std::int64_t dw = _drawableWidth;
    const std::int64_t dh = _drawableHeight;
    std::int64_t width = dw;
    // Full width is tried first. A 1920×1080 drawable would need a height of 3413, so height
    // becomes 1080 and width 607.
    std::int64_t height = dw * rh / rw;
    if (height > dh) {
        height = dh;
        width = dh * rw / rh;
    }
    _viewport.width = static_cast<int>(std::max<std::int64_t>(width, 1));
    _viewport.height = static_cast<int>(std::max<std::int64_t>(height, 1));
    // An odd spare pixel goes to the right or top bar.
    _viewport.x = (_drawableWidth - _viewport.width) / 2;
    _viewport.y = (_drawableHeight - _viewport.height) / 2;
}

Vector2 Letterbox::DrawableToViewport(Vector2 drawablePoint) const {
    // Drawable points count from the top; viewport pixels from the viewport's bottom edge.
    const float fromBottom = static_cast<float>(_drawableHeight) - drawablePoint.y;
    return {drawablePoint.x - static_cast<float>(_viewport.x), fromBottom - static_cast<float>(_viewport.y)};
}

Vector2 Letterbox::WindowToViewport(Vector2 windowPoint) const {
    const Vector2 pixelsPerPoint(static_cast<float>(_drawableWidth) / static_cast<float>(_windowWidth),
                                 static_cast<float>(_drawableHeight) / static_cast<float>(_windowHeight));
    return DrawableToViewport(windowPoint * pixelsPerPoint);
}

Vector2 Letterbox::NormalizedToViewport(Vector2 normalized) const {
    return DrawableToViewport(
        normalized * Vector2(static_cast<float>(_drawableWidth), static_cast<float>(_drawableHeight)));
}

}  // namespace engine
