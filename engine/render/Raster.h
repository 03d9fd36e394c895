#pragma once
// Raster: a CPU picture in premultiplied RGBA8, rows from the top, that IconShapes are
// painted into with anti-aliased edges ("source over" blending). The icon atlas is drawn
// here at start-up and uploaded as one texture. Needs IconShape.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/IconShape.h"

namespace engine {

// A square area of a Raster whose shapes are given in unit space: (0, 0) its bottom-left,
// (1, 1) its top-right.
struct RasterCell {
    int left = 0;
    int top = 0;
    int size = 1;
};

class Raster {
public:
    Raster(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // width × height × 4 bytes, premultiplied, the top row first.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Straight (not premultiplied) colour of one pixel, (0, 0) the top-left.
    Color At(int x, int y) const;

    // Paints the shape in one colour. softness is the width of the edge ramp in pixels:
    // 1 for a crisp anti-aliased edge, larger for a blurred one.
    void Fill(const RasterCell& cell, const IconShape& shape, Color color, float softness = 1.0f);
    // Paints the shape with a colour running from bottom (at the shape's lowest point) to top.
    void FillVertical(const RasterCell& cell, const IconShape& shape, Color bottom, Color top);
    // Sets every pixel of the cell, edges included, to one colour.
    void Clear(const RasterCell& cell, Color color);
    // Repeats the cell's outermost pixels outwards, `width` pixels on every side (clipped to
    // the picture): filtering at the cell's edge then reads the icon's own colours, not the
    // clear pixels around it, so an icon painted to its edge meets its neighbours without a
    // seam.
    void ExtendEdges(const RasterCell& cell, int width);

private:
    template <class ColorAt>
    void Paint(const RasterCell& cell, const IconShape& shape, float softness, ColorAt colorAt);
    void Blend(int x, int y, Color color, float coverage);
    std::size_t IndexOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                static_cast<std::size_t>(x)) *
               4;
    }

    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
