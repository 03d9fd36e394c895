#pragma once
// IconAtlas: every icon of an IconSet drawn into one premultiplied RGBA picture at start-up,
// and where each one is. Works without a GPU: the renderer uploads Pixels() as one texture,
// tests read the pixels directly. Inline text sprites ("<sprite=N>") are numbered into the
// same icons as the set says. Needs IconSet and Raster.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/IconSet.h"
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
    // Pixels around each icon, its own edge repeated, so that filtering and mip levels never
    // mix neighbours and an icon painted to its edge shows no seam there.
    static constexpr int kGutter = 8;

    explicit IconAtlas(const IconSet& icons);

    int Width() const { return _raster.Width(); }
    int Height() const { return _raster.Height(); }
    const std::vector<std::uint8_t>& Pixels() const { return _raster.Pixels(); }
    const Raster& Picture() const { return _raster; }

    const std::vector<AtlasIcon>& Icons() const { return _icons; }
    const AtlasIcon* Find(std::string_view name) const;
    std::optional<UvRect> Lookup(std::string_view name) const;

    // The icon an inline "<sprite=N>" shows; empty for an index with none.
    std::string_view SpriteName(int index) const;

private:
    IconAtlas(const std::vector<IconDrawing>& icons, std::vector<std::string_view> sprites);

    Raster _raster;
    std::vector<AtlasIcon> _icons;
    std::vector<std::string_view> _sprites;
};

}  // namespace engine
