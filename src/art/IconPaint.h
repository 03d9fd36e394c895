#pragma once
// IconPaint: the strokes every café icon is painted with — colours given as 0xRRGGBB, and a
// shape with a darker rim (the rim is the shape grown by the outline width, drawn first,
// then the shape shaded from bottom to top). Shared by the icon drawings of src/art.

#include <cstdint>

#include "engine/render/IconShape.h"
#include "engine/render/Raster.h"

namespace Brimvale::icon_paint {

inline constexpr float kOutline = 0.03f;

inline engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    const engine::Color c = engine::FromHex((rgb << 8) | 0xFFu);
    return {c.r, c.g, c.b, alpha};
}

inline void Outlined(engine::Raster& r, const engine::RasterCell& cell, const engine::IconShape& shape,
                     engine::Color bottom, engine::Color top, engine::Color rim, float width = kOutline) {
    r.Fill(cell, shape.Offset(width), rim);
    r.FillVertical(cell, shape, bottom, top);
}

}  // namespace Brimvale::icon_paint
