#pragma once
// Letterbox: where the portrait game picture sits in a window of any shape. The picture may
// take any shape in an aspect range: a window whose shape is inside it is filled whole, one
// outside it gets the largest rectangle of the nearest allowed shape, centred, with bars
// around it. The desktop keeps the reference aspect alone (1080×1920, 9:16); a phone's
// browser lets the picture follow the screen from 9:21 to 3:4, so a 9:19.5 phone has no
// bars (the camera and canvases make room for the shape). It also turns window positions
// (SDL's points from the top-left, which on a high-DPI screen are not pixels) into
// viewport pixels from the bottom-left, the screen points the camera and input use.
// Needs only the math types.

#include "engine/core/PixelRect.h"
#include "engine/math/Math.h"

namespace engine {

// A shape as whole numbers, width:height, so a 9:16 window meets 9:16 exactly.
struct AspectRatio {
    int width = 9;
    int height = 16;

    friend bool operator==(const AspectRatio&, const AspectRatio&) = default;
};

// The shapes the picture may take, from the narrowest (tallest) to the widest.
struct AspectRange {
    AspectRatio narrowest;
    AspectRatio widest;

    // The reference shape alone: the desktop window's picture.
    static constexpr AspectRange Reference() { return {{9, 16}, {9, 16}}; }
    // Every portrait phone from 9:16 to 9:21, and tablets up to 3:4.
    static constexpr AspectRange Portrait() { return {{9, 21}, {3, 4}}; }

    friend bool operator==(const AspectRange&, const AspectRange&) = default;
};

// Distances in from each edge of a window, in window points (a phone's notch and home bar).
struct EdgeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

class Letterbox {
public:
    Letterbox() = default;
    // windowWidth/Height in SDL window points; drawableWidth/Height in pixels.
    Letterbox(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
              AspectRange shapes = AspectRange::Reference());

    // The game picture inside the drawable area; never empty (at least 1×1).
    const PixelRect& Viewport() const { return _viewport; }
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }

    // A window point (from the top-left) to viewport pixels from the bottom-left. Points
    // over the bars come out below zero or beyond the viewport's size.
    Vector2 WindowToViewport(Vector2 windowPoint) const;
    // A touch position as SDL reports it (0..1 across the window, from the top-left).
    Vector2 NormalizedToViewport(Vector2 normalized) const;
    // The part of the viewport clear of the window's insets, in viewport pixels from the
    // bottom-left; the whole viewport when the insets fall on the bars or are zero.
    PixelRect SafeArea(const EdgeInsets& windowInsets) const;

private:
    Vector2 DrawableToViewport(Vector2 drawablePoint) const;

    int _windowWidth = 1;
    int _windowHeight = 1;
    int _drawableWidth = 1;
    int _drawableHeight = 1;
    PixelRect _viewport{0, 0, 1, 1};
};

}  // namespace engine
