/*
 * Paints signed-distance shapes into a premultiplied RGBA8 buffer. The fill methods hand a colour
 * function to one shared painter, which finds the pixels a shape can touch, turns distance into
 * coverage and blends each covered pixel over what is there. Clearing and edge extension write
 * bytes directly without blending. Shapes use unit space with y up while rows run downwards, so y
 * is flipped on the way in and out. Extend a cell's edges after painting it, since the copies are
 * not updated later.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamped first, because a value outside 0..1 would wrap in the narrowing cast. Rounds to nearest:
// 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Raster::Raster(int width, int height)
    : _width(width),
      _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Color Raster::At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    const float a = _pixels[i + 3] / 255.0f;
    // A clear pixel has no colour to recover, and dividing by its alpha would divide by zero.
    if (a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {_pixels[i] / 255.0f / a, _pixels[i + 1] / 255.0f / a, _pixels[i + 2] / 255.0f / a, a};
}

// Does no bounds check: Paint clips x and y to the picture first. White at coverage 0.5 over a
// clear pixel stores 128 in all four channels.
void Raster::Blend(int x, int y, Color color, float coverage) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
    const float a = color.a * coverage;
    const float keep = 1.0f - a;
    for (std::size_t c = 0; c < 3; ++c)
        _pixels[i + c] = ToByte(color[static_cast<int>(c)] * a + _pixels[i + c] / 255.0f * keep);
    _pixels[i + 3] = ToByte(a + _pixels[i + 3] / 255.0f * keep);
}

template <class ColorAt>
void Raster::Paint(const RasterCell& cell, const IconShape& shape, float softness, ColorAt colorAt) {
    const float size = static_cast<float>(cell.size);
    // Coverage divides by the ramp, so a softness of 0 must not reach it.
    const float ramp = std::max(softness, 0.01f);
    // Only the pixels under the shape's bounds (plus the ramp) are visited.
    const float pad = ramp / size;
    // Clipped to the picture and to the cell, so a blurred edge never spills into a neighbouring
    // cell. With left 128, size 64, softness 1 and a lowest x of 0.25, the first column is 128 +
    // 15 = 143.
    const int x0 = std::max(
        {0, cell.left, cell.left + static_cast<int>(std::floor((shape.BoundsMin().x - pad) * size))});
    const int x1 = std::min({_width, cell.left + cell.size,
                             cell.left + static_cast<int>(std::ceil((shape.BoundsMax().x + pad) * size))});
    // The shape's highest point gives the first row, because y is flipped.
    const int y0 = std::max(
        {0, cell.top, cell.top + static_cast<int>(std::floor((1.0f - shape.BoundsMax().y - pad) * size))});
    const int y1 =
        std::min({_height, cell.top + cell.size,
                  cell.top + static_cast<int>(std::ceil((1.0f - shape.BoundsMin().y + pad) * size))});
    const auto toUnit = [&](float x, float y) {
        return Vector2((x - static_cast<float>(cell.left)) / size,
                       1.0f - (y - static_cast<float>(cell.top)) / size);
    };
    // Distances change by at most one unit per unit moved, so one sample at a block's centre
    // tells whether the whole block is clear of the edge ramp: wholly outside (skipped) or
    // wholly inside (painted without asking each pixel). Only blocks on an edge pay per pixel.
    constexpr int kBlock = 8;
    // Half a block's diagonal is about 5.66 pixels; adding the ramp keeps every pixel of a skipped
    // or solid block off the ramp.
    const float blockReach = static_cast<float>(kBlock) * 0.7072f + ramp;
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1);
            const int ey = std::min(by + kBlock, y1);
            const float centre = shape.DistanceAt(toUnit(static_cast<float>(bx + ex) * 0.5f,
                                                         static_cast<float>(by + ey) * 0.5f)) *
                                 size;
            if (centre > blockReach) continue;
            const bool inside = centre < -blockReach;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const Vector2 unit = toUnit(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    // The ramp is centred on the edge: a pixel centre on it gets 0.5, and with
                    // softness 4 coverage falls from 1 to 0 between 2 pixels inside and 2 outside.
                    const float coverage =
                        inside ? 1.0f : std::clamp(0.5f - shape.DistanceAt(unit) * size / ramp, 0.0f, 1.0f);
                    if (coverage > 0.0f) Blend(x, y, colorAt(unit), coverage);
                }
            }
        }
    }
}

void Raster::Fill(const RasterCell& cell, const IconShape& shape, Color color, float softness) {
    Paint(cell, shape, softness, [color](Vector2) { return color; });
}

void Raster::FillVertical(const RasterCell& cell, const IconShape& shape, Color bottom, Color top) {
    const float low = shape.BoundsMin().y;
    // The minimum span keeps a shape with no height from dividing by zero.
    const float span = std::max(shape.BoundsMax().y - low, 1e-4f);
    Paint(cell, shape, 1.0f, [=](Vector2 p) { return Lerp(bottom, top, (p.y - low) / span); });
}

void Raster::Clear(const RasterCell& cell, Color color) {
    for (int y = std::max(cell.top, 0); y < std::min(cell.top + cell.size, _height); ++y)
        for (int x = std::max(cell.left, 0); x < std::min(cell.left + cell.size, _width); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            // Replaces what was there, and premultiplies here because no blend does it.
            for (std::size_t c = 0; c < 3; ++c) _pixels[i + c] = ToByte(color[static_cast<int>(c)] * color.a);
            _pixels[i + 3] = ToByte(color.a);
        }
}

void Raster::ExtendEdges(const RasterCell& cell, int width) {
    const int left = cell.left, right = cell.left + cell.size - 1;
    const int top = cell.top, bottom = cell.top + cell.size - 1;
    const auto copy = [this](int toX, int toY, int fromX, int fromY) {
        // Only the destination is checked, so the cell itself must lie inside the picture.
        if (toX < 0 || toY < 0 || toX >= _width || toY >= _height) return;
        std::copy_n(_pixels.begin() + static_cast<std::ptrdiff_t>(IndexOf(fromX, fromY)), 4,
                    _pixels.begin() + static_cast<std::ptrdiff_t>(IndexOf(toX, toY)));
    };
    // Sideways first, then the rows above and below whole, so the corners take the corner pixels.
    for (int y = top; y <= bottom; ++y)
        for (int d = 1; d <= width; ++d) {
            copy(left - d, y, left, y);
            copy(right + d, y, right, y);
        }
    for (int x = left - width; x <= right + width; ++x) {
        // Here x also runs beyond the cell, so a column outside the picture must be skipped before
        // it is used as a source.
        if (x < 0 || x >= _width) continue;
        for (int d = 1; d <= width; ++d) {
            copy(x, top - d, x, top);
            copy(x, bottom + d, x, bottom);
        }
    }
}

}  // namespace engine
