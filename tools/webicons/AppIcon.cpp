/*
 * Paints the app icon at a requested pixel size and converts it to bytes for a picture file. Draw
 * lays down the tile first and the cup over it; Picture calls Draw and rounds its colours. Shapes
 * are given as shares of the square, so one description serves all sizes.
 */
#include "tools/webicons/AppIcon.h"

#include <cmath>
#include <string_view>

#include "engine/core/Check.h"
#include "engine/render/IconShape.h"
#include "src/art/IconArt.h"

namespace Brimvale {

namespace {

constexpr engine::Color kTileBottom{0.84f, 0.52f, 0.18f, 1.0f};
constexpr engine::Color kTileTop{0.97f, 0.73f, 0.34f, 1.0f};

const engine::IconDrawing& Drawing(std::string_view name) {
    for (const auto& icon : IconArt::Icons().icons)
        if (icon.name == name) return icon;
    BRIMVALE_CHECK(false, "the café's art has no icon '" + std::string(name) + "'");
}

}  // namespace

engine::Raster AppIcon::Draw(int size, bool maskable) {
    engine::Raster raster(size, size);
    const engine::RasterCell whole{0, 0, size};
    const auto tile = maskable ? engine::IconShape::RoundedBox({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f)
                               : engine::IconShape::RoundedBox({0.04f, 0.04f}, {0.96f, 0.96f}, 0.2f);
    raster.FillVertical(whole, tile, kTileBottom, kTileTop);
    // The cup: large on the plain tile, inside the safe circle on the maskable one.
    const float share = maskable ? 0.58f : 0.74f;
    // Truncated to whole pixels, then centred: at size 512 the plain cup is 378 wide and starts at
    // 67, the maskable one is 296 wide and starts at 108.
    const int cupSize = static_cast<int>(static_cast<float>(size) * share);
    const engine::RasterCell cup{(size - cupSize) / 2, (size - cupSize) / 2, cupSize};
    Drawing("coffee").paint(raster, cup);
    return raster;
}

engine::FramePixels AppIcon::Picture(int size, bool maskable) {
    const engine::Raster raster = Draw(size, maskable);
    engine::FramePixels picture{size, size, std::vector<std::uint8_t>(raster.Pixels().size())};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const engine::Color c = raster.At(x, y);
            // Rows from y = 0, four bytes a pixel: at size 192, x = 5 and y = 2 start at byte
            // 1556.
            const auto at = static_cast<std::size_t>(y * size + x) * 4;
            for (int k = 0; k < 4; ++k)
                picture.rgba[at + static_cast<std::size_t>(k)] =
                    static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    return picture;
}

}  // namespace Brimvale
