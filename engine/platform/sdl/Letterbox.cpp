/*
 * Fits the largest centred viewport of the reference proportions into the drawable and maps
 * pointer positions into it. Window points and normalized positions first become drawable pixels
 * counted from the top, then DrawableToViewport flips y and takes off the bars. Results are not
 * clamped, so a point in the bars comes out negative or beyond the viewport's size.
 */
#include "engine/platform/sdl/Letterbox.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Screen.h"

namespace engine {

// Sizes are raised to at least 1 so that WindowToViewport cannot divide by zero.
Letterbox::Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight)
    : windowWidth_(std::max(windowWidth, 1)),
      windowHeight_(std::max(windowHeight, 1)),
      drawableWidth_(std::max(drawableWidth, 1)),
      drawableHeight_(std::max(drawableHeight, 1)) {
    // Integer arithmetic so a 540×960 window is exactly 540×960 and never 539 by rounding.
    const std::int64_t rw = Screen::kReferenceWidth;
    const std::int64_t rh = Screen::kReferenceHeight;
    const std::int64_t dw = drawableWidth_;
    const std::int64_t dh = drawableHeight_;
    std::int64_t width = dw;
    std::int64_t height = dw * rh / rw;
    // Full width is tried first; when that is too tall, the height decides. With a 9:16 reference,
    // a 1000 × 960 drawable would need a height of 1777, so the viewport becomes 540 × 960 at x =
    // 230.
    if (height > dh) {
        height = dh;
        width = dh * rw / rh;
    }
    viewport_.width = static_cast<int>(std::max<std::int64_t>(width, 1));
    viewport_.height = static_cast<int>(std::max<std::int64_t>(height, 1));
    viewport_.x = (drawableWidth_ - viewport_.width) / 2;
    viewport_.y = (drawableHeight_ - viewport_.height) / 2;
}

Vector2 Letterbox::DrawableToViewport(Vector2 drawablePoint) const {
    // Drawable points count from the top; viewport pixels from the viewport's bottom edge.
    const float fromBottom = static_cast<float>(drawableHeight_) - drawablePoint.y;
    return {drawablePoint.x - static_cast<float>(viewport_.x), fromBottom - static_cast<float>(viewport_.y)};
}

Vector2 Letterbox::WindowToViewport(Vector2 windowPoint) const {
    // On a high-density display, a window 400 points wide may have 800 pixels, so point 100 is
    // pixel 200.
    const Vector2 pixelsPerPoint(static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_),
                                 static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_));
    return DrawableToViewport(windowPoint * pixelsPerPoint);
}

Vector2 Letterbox::NormalizedToViewport(Vector2 normalized) const {
    return DrawableToViewport(
        normalized * Vector2(static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)));
}

}  // namespace engine
