#pragma once
// IconAtlas: every icon of the game drawn by IconArt into one premultiplied RGBA picture at
// start-up, and where each one is. Works without a GPU: the renderer uploads Pixels() as
// one texture, tests read the pixels directly. Inline text sprites ("<sprite=N>") are
// numbered into the same icons: 0 is the coin. Needs IconArt and Raster.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Raster.h"

namespace engine {

// Texture coordinates of an icon: (u0, v0) at its bottom-left as shown, (u1, v1) at its
// top-right. Rows run from the top of the picture, so v0 > v1.
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};

struct AtlasIcon {
    std::string_view name;
    RasterCell cell;  // its pixels in the picture
    UvRect uv;
    float border = 0.0f;  // nine-slice margin in icon pixels; 0 stretches the whole icon
};

class IconAtlas {
public:
    static constexpr int kIconSize = 128;
    // Clear pixels around each icon, so that filtering and mip levels never mix neighbours.
    static constexpr int kGutter = 8;

    IconAtlas();

    int Width() const { return _raster.Width(); }
    int Height() const { return _raster.Height(); }
    const std::vector<std::uint8_t>& Pixels() const { return _raster.Pixels(); }
    const Raster& Picture() const { return _raster; }

    const std::vector<AtlasIcon>& Icons() const { return _icons; }
    const AtlasIcon* Find(std::string_view name) const;
    std::optional<UvRect> Lookup(std::string_view name) const;

    // The icon an inline "<sprite=N>" shows; empty for an index with none.
    static std::string_view SpriteName(int index);

private:
    Raster _raster;
    std::vector<AtlasIcon> _icons;
};

}  // namespace engine
