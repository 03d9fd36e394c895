#pragma once
// PixelRect: a rectangle of whole pixels, x and y from the bottom-left as GL and screen
// points count them (the letterbox's viewport, the screen's safe area).

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
