#include "engine/render/IconAtlas.h"

#include <array>

#include "engine/render/IconArt.h"

namespace engine {

namespace {

constexpr int kColumns = 7;
constexpr int kPitch = IconAtlas::kIconSize + 2 * IconAtlas::kGutter;

int RowsFor(std::size_t icons) {
    return static_cast<int>((icons + kColumns - 1) / kColumns);
}

// Power-of-two sides keep every mip level a whole number of pixels.
int PowerOfTwoAtLeast(int value) {
    int size = 1;
    while (size < value) size *= 2;
    return size;
}

}  // namespace

IconAtlas::IconAtlas()
    : _raster(PowerOfTwoAtLeast(kColumns * kPitch),
              PowerOfTwoAtLeast(RowsFor(IconArt::All().size()) * kPitch)) {
    const float width = static_cast<float>(_raster.Width());
    const float height = static_cast<float>(_raster.Height());
    int index = 0;
    for (const IconArt::Entry& entry : IconArt::All()) {
        const RasterCell cell{(index % kColumns) * kPitch + kGutter, (index / kColumns) * kPitch + kGutter,
                              kIconSize};
        entry.paint(_raster, cell);
        const UvRect uv{
            static_cast<float>(cell.left) / width, static_cast<float>(cell.top + cell.size) / height,
            static_cast<float>(cell.left + cell.size) / width, static_cast<float>(cell.top) / height};
        _icons.push_back({entry.name, cell, uv, entry.border});
        ++index;
    }
}

const AtlasIcon* IconAtlas::Find(std::string_view name) const {
    for (const AtlasIcon& icon : _icons)
        if (icon.name == name) return &icon;
    return nullptr;
}

std::optional<UvRect> IconAtlas::Lookup(std::string_view name) const {
    if (const AtlasIcon* icon = Find(name)) return icon->uv;
    return std::nullopt;
}

std::string_view IconAtlas::SpriteName(int index) {
    static constexpr std::array<std::string_view, 15> kSprites = {
        "coin",      "heart",      "star", "coffee", "pancake", "honey",       "strawberry", "blueberry",
        "chocolate", "pink_sauce", "lock", "hand",   "arrow",   "heart_empty", "dial"};
    if (index < 0 || index >= static_cast<int>(kSprites.size())) return {};
    return kSprites[static_cast<std::size_t>(index)];
}

}  // namespace engine
