#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                     AspectRange shapes)
    : _windowWidth(std::max(windowWidth, 1)),
      _windowHeight(std::max(windowHeight, 1)),
      _drawableWidth(std::max(drawableWidth, 1)),
      _drawableHeight(std::max(drawableHeight, 1)) {
    // Integer arithmetic so a 540×960 window is exactly 540×960 and never 539 by rounding.
    const std::int64_t dw = _drawableWidth;
    const std::int64_t dh = _drawableHeight;
    const std::int64_t nw = std::max(shapes.narrowest.width, 1);
    const std::int64_t nh = std::max(shapes.narrowest.height, 1);
    const std::int64_t ww = std::max(shapes.widest.width, 1);
    const std::int64_t wh = std::max(shapes.widest.height, 1);
    std::int64_t width = dw;
    std::int64_t height = dh;
    if (dw * nh < nw * dh) {
        height = dw * nh / nw;  // taller than the narrowest shape: bars above and below
    } else if (dw * wh > ww * dh && dw * wh / ww > dh) {
        // Wider than the widest, by more than a row's rounding: bars left and right.
        width = dh * ww / wh;
    }
    _viewport.width = static_cast<int>(std::max<std::int64_t>(width, 1));
    _viewport.height = static_cast<int>(std::max<std::int64_t>(height, 1));
    _viewport.x = (_drawableWidth - _viewport.width) / 2;
    _viewport.y = (_drawableHeight - _viewport.height) / 2;
}

PixelRect Letterbox::SafeArea(const EdgeInsets& windowInsets) const {
    const float perPointX = static_cast<float>(_drawableWidth) / static_cast<float>(_windowWidth);
    const float perPointY = static_cast<float>(_drawableHeight) / static_cast<float>(_windowHeight);
    // The safe part of the drawable area, from the top-left, then clipped to the viewport.
    const auto pixels = [](float value) { return static_cast<int>(std::lround(std::max(value, 0.0f))); };
    const int left = pixels(windowInsets.left * perPointX);
    const int right = _drawableWidth - pixels(windowInsets.right * perPointX);
    const int top = pixels(windowInsets.top * perPointY);
    const int bottom = _drawableHeight - pixels(windowInsets.bottom * perPointY);
    // Viewport pixels count from its bottom edge.
    const int viewportTop = _drawableHeight - _viewport.y - _viewport.height;
    const int x0 = std::clamp(left - _viewport.x, 0, _viewport.width);
    const int x1 = std::clamp(right - _viewport.x, x0, _viewport.width);
    const int y1 = std::clamp(_viewport.height - (top - viewportTop), 0, _viewport.height);
    const int y0 = std::clamp(_viewport.height - (bottom - viewportTop), 0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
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
