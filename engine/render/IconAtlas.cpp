/*
 * Paints icons one after another into a grid of equal cells and records where each landed. The
 * public constructor completes the set with the engine's own icons, then delegates to the private
 * one, which must know the final count to size the picture before painting. Name lookups
 * afterwards search the recorded list.
 */
#include "engine/render/IconAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr int kColumns = 7;
constexpr int kPitch = IconAtlas::kIconSize + 2 * IconAtlas::kGutter;

void White(Raster& r, const RasterCell& cell) {
    r.Clear(cell, Color(1.0f));
}

void Puff(Raster& r, const RasterCell& cell) {
    r.Fill(cell, IconShape::Circle({0.5f, 0.5f}, 0.3f), Color(1.0f), 0.2f * static_cast<float>(cell.size));
}

// The icons the renderer's own passes draw with, whatever the game.
const IconDrawing kEngineIcons[] = {{"white", 0.0f, White}, {"puff", 0.0f, Puff}};

std::vector<IconDrawing> WithEngineIcons(const IconSet& set) {
    std::vector<IconDrawing> icons = set.icons;
    for (const IconDrawing& own : kEngineIcons)
        if (std::none_of(icons.begin(), icons.end(),
                         [&](const IconDrawing& icon) { return icon.name == own.name; }))
            icons.push_back(own);
    return icons;
}

// Rounds up, so a partly filled last row still gets its space: 7 icons need 1 row, 8 need 2.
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

IconAtlas::IconAtlas(const IconSet& set) : IconAtlas(WithEngineIcons(set), set.sprites) {}

// Seven columns of 144 pixels take 1008, so the picture is 1024 wide; two rows take 288 and make
// it 512 high.
IconAtlas::IconAtlas(const std::vector<IconDrawing>& icons, std::vector<std::string_view> sprites)
    : _raster(PowerOfTwoAtLeast(kColumns * kPitch), PowerOfTwoAtLeast(RowsFor(icons.size()) * kPitch)),
      _sprites(std::move(sprites)) {
    const float width = static_cast<float>(_raster.Width());
    const float height = static_cast<float>(_raster.Height());
    int index = 0;
    for (const IconDrawing& drawing : icons) {
        // The gutter is added on the left and top too, so icon 8, in column 1 of row 1, starts at
        // pixel (152, 152).
        const RasterCell cell{(index % kColumns) * kPitch + kGutter, (index / kColumns) * kPitch + kGutter,
                              kIconSize};
        drawing.paint(_raster, cell);
        // Must follow the painting, since it repeats the icon's finished edge into the gutter.
        _raster.ExtendEdges(cell, kGutter);
        const UvRect uv{
            static_cast<float>(cell.left) / width, static_cast<float>(cell.top + cell.size) / height,
            static_cast<float>(cell.left + cell.size) / width, static_cast<float>(cell.top) / height};
        _icons.push_back({drawing.name, cell, uv, drawing.border});
        ++index;
    }
}

const AtlasIcon* IconAtlas::Find(std::string_view name) const {
    // The first match wins if a set lists a name twice.
    for (const AtlasIcon& icon : _icons)
        if (icon.name == name) return &icon;
    return nullptr;
}

std::optional<UvRect> IconAtlas::Lookup(std::string_view name) const {
    if (const AtlasIcon* icon = Find(name)) return icon->uv;
    return std::nullopt;
}

std::string_view IconAtlas::SpriteName(int index) const {
    // The index is checked while still signed, so a negative one gives an empty name instead of
    // wrapping to a huge position.
    if (index < 0 || index >= static_cast<int>(_sprites.size())) return {};
    return _sprites[static_cast<std::size_t>(index)];
}

}  // namespace engine
