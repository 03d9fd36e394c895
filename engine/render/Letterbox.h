#pragma once
// Letterbox: where the portrait game picture sits in a window of any shape. The game is
// drawn into the largest rectangle of the reference aspect (1080×1920, 9:16) that fits the
// window's drawable pixels, centred, with bars around it. It also turns window positions
// (SDL's points from the top-left, which on a high-DPI screen are not pixels) into
// viewport pixels from the bottom-left, the screen points the camera and input use.
// Needs only the math types.

#include "engine/math/Math.h"

namespace engine {

// A rectangle of whole pixels, x and y from the bottom-left as GL counts them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
public:
    Letterbox() = default;
    // windowWidth/Height in SDL window points; drawableWidth/Height in pixels.
    Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // The game picture inside the drawable area; never empty (at least 1×1).
    const PixelRect& Viewport() const { return _viewport; }
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }

    // A window point (from the top-left) to viewport pixels from the bottom-left. Points
    // over the bars come out below zero or beyond the viewport's size.
    Vector2 WindowToViewport(Vector2 windowPoint) const;
    // A touch position as SDL reports it (0..1 across the window, from the top-left).
    Vector2 NormalizedToViewport(Vector2 normalized) const;

private:
    Vector2 DrawableToViewport(Vector2 drawablePoint) const;

    int _windowWidth = 1;
    int _windowHeight = 1;
    int _drawableWidth = 1;
    int _drawableHeight = 1;
    PixelRect _viewport{0, 0, 1, 1};
};

}  // namespace engine
