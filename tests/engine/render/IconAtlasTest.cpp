/*
 * Builds icon atlases from small hand-written icon sets and checks them by reading back pixels and
 * cell positions. Two painters fill cells with shapes whose colour and clear areas are known, so a
 * single sampled pixel tells which painter ran and which way up the cell is. Most tests share one
 * atlas of nine icons, built on first use and only read afterwards; the tests about the engine's
 * own icons build theirs from other sets.
 */
#include <gtest/gtest.h>

#include <utility>

#include <string>

#include "engine/render/IconAtlas.h"

namespace engine {
namespace {

// The radius of 0.4 stops short of the cell's sides, so the middle is red and the edges stay
// clear.
void Disc(Raster& raster, const RasterCell& cell) {
    raster.Fill(cell, IconShape::Circle({0.5f, 0.5f}, 0.4f), Rgba(0.9f, 0.2f, 0.3f));
}

// Covers the bottom-left quarter only, which makes a flipped or misplaced cell show up.
void Corner(Raster& raster, const RasterCell& cell) {
    raster.Fill(cell, IconShape::RoundedBox({0.0f, 0.0f}, {0.5f, 0.5f}, 0.0f), Rgba(0.1f, 0.3f, 0.9f));
}

// Nine icons: more than a row, so the atlas has two.
const IconSet kNine{{{"disc", 0.0f, Disc},
                     {"frame", 20.0f, Corner},
                     {"a", 0.0f, Disc},
                     {"b", 0.0f, Disc},
                     {"c", 0.0f, Disc},
                     {"d", 0.0f, Disc},
                     {"e", 0.0f, Disc},
                     {"f", 0.0f, Disc},
                     {"g", 0.0f, Corner}},
                    {"frame", "disc", "missing"}};

const IconAtlas& Atlas() {
    static const IconAtlas atlas(kNine);
    return atlas;
}

// Halving in whole numbers picks the pixel just right of and below the exact centre when the size
// is even.
Color Middle(const IconAtlas& atlas, const AtlasIcon& icon) {
    return atlas.Picture().At(icon.cell.left + icon.cell.size / 2, icon.cell.top + icon.cell.size / 2);
}

TEST(IconAtlas, DrawsTheSetsIconsInOrderThenTheEnginesOwn) {
    const auto& icons = Atlas().Icons();
    // Nine from the set plus "white" and "puff".
    ASSERT_EQ(icons.size(), 11u);
    EXPECT_EQ(icons[0].name, "disc");
    EXPECT_EQ(icons[8].name, "g");
    EXPECT_EQ(icons[9].name, "white");
    EXPECT_EQ(icons[10].name, "puff");
    EXPECT_EQ(Atlas().Find("frame")->border, 20.0f);
    EXPECT_EQ(Atlas().Find("disc")->border, 0.0f);
    EXPECT_EQ(Atlas().Find("teapot"), nullptr);
    EXPECT_FALSE(Atlas().Lookup("teapot").has_value());
    // Each cell holds its own painting: the disc's red in the middle, the corner's blue at the
    // bottom-left only.
    const AtlasIcon& disc = *Atlas().Find("disc");
    EXPECT_NEAR(Middle(Atlas(), disc).r, 0.9f, 0.01f);
    const AtlasIcon& frame = *Atlas().Find("frame");
    EXPECT_FLOAT_EQ(Middle(Atlas(), frame).a, 0.0f);
    // Picture rows count downwards, so the bottom of the cell is at top + size; 8 pixels in from
    // both sides lands inside the blue quarter.
    EXPECT_NEAR(Atlas().Picture().At(frame.cell.left + 8, frame.cell.top + frame.cell.size - 8).b, 0.9f,
                0.01f);
}

TEST(IconAtlas, TheEnginesOwnIconsArePlainWhiteAndASoftRoundPuff) {
    const IconAtlas bare(IconSet{});
    ASSERT_EQ(bare.Icons().size(), 2u);
    const AtlasIcon& white = *bare.Find("white");
    for (int y = white.cell.top; y < white.cell.top + white.cell.size; y += 9)
        for (int x = white.cell.left; x < white.cell.left + white.cell.size; x += 9) {
            const Color c = bare.Picture().At(x, y);
            ASSERT_EQ(c, Color(1.0f)) << x << "," << y;
        }
    const AtlasIcon& puff = *bare.Find("puff");
    EXPECT_FLOAT_EQ(Middle(bare, puff).a, 1.0f);
    EXPECT_FLOAT_EQ(bare.Picture().At(puff.cell.left + 2, puff.cell.top + 2).a, 0.0f);
    // Midway between the centre and the right edge. A hard-edged disc would give 0 or 1 here, so a
    // value strictly between shows the fade.
    const float halfway =
        bare.Picture().At(puff.cell.left + puff.cell.size * 3 / 4, puff.cell.top + puff.cell.size / 2).a;
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.95f);
}

TEST(IconAtlas, ASetThatDrawsItsOwnWhiteKeepsIt) {
    const IconAtlas atlas(IconSet{{{"white", 0.0f, Disc}}, {}});
    // The set's "white" replaces the engine's, leaving only "puff" to be added: two icons, not
    // three.
    ASSERT_EQ(atlas.Icons().size(), 2u);
    EXPECT_EQ(atlas.Icons()[1].name, "puff");
    EXPECT_NEAR(Middle(atlas, *atlas.Find("white")).r, 0.9f, 0.01f);
}

TEST(IconAtlas, IconsDoNotTouchEachOtherOrTheEdges) {
    const auto& icons = Atlas().Icons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const RasterCell& a = icons[i].cell;
        EXPECT_GE(a.left, IconAtlas::kGutter);
        EXPECT_GE(a.top, IconAtlas::kGutter);
        EXPECT_LE(a.left + a.size + IconAtlas::kGutter, Atlas().Width());
        EXPECT_LE(a.top + a.size + IconAtlas::kGutter, Atlas().Height());
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            const RasterCell& b = icons[j].cell;
            // Each icon has a gutter of its own, so neighbours need two between them; a gap along
            // one axis is enough.
            const bool apart = a.left + a.size + 2 * IconAtlas::kGutter <= b.left ||
                               b.left + b.size + 2 * IconAtlas::kGutter <= a.left ||
                               a.top + a.size + 2 * IconAtlas::kGutter <= b.top ||
                               b.top + b.size + 2 * IconAtlas::kGutter <= a.top;
            EXPECT_TRUE(apart) << icons[i].name << " and " << icons[j].name;
        }
    }
    // The gutter repeats each icon's own edge, never a neighbour's: an icon painted to its edge
    // meets the next quad without a lighter seam, and one with clear edges keeps a clear gutter.
    // The sides are powers of two, so every mip level is whole pixels.
    const AtlasIcon& white = *Atlas().Find("white");
    const Raster& picture = Atlas().Picture();
    // Just outside the left edge, the outermost corner of the gutter, and its last column on the
    // right.
    for (const auto& [x, y] :
         {std::pair{white.cell.left - 1, white.cell.top + 64},
          std::pair{white.cell.left - IconAtlas::kGutter, white.cell.top - IconAtlas::kGutter},
          std::pair{white.cell.left + white.cell.size + IconAtlas::kGutter - 1, white.cell.top}})
        EXPECT_EQ(picture.At(x, y).a, 1.0f) << x << ", " << y;
    const AtlasIcon& puff = *Atlas().Find("puff");
    EXPECT_EQ(picture.At(puff.cell.left - 1, puff.cell.top + 64).a, 0.0f);
    // Clearing the lowest set bit leaves zero only for a power of two: 1024 & 1023 is 0, but 1536
    // & 1535 is 1024.
    EXPECT_EQ(Atlas().Width() & (Atlas().Width() - 1), 0);
    EXPECT_EQ(Atlas().Height() & (Atlas().Height() - 1), 0);
}

TEST(IconAtlas, LookupGivesTheCellInTextureCoordinatesWithTheTopRowFirst) {
    // "e" is seventh in the set, so a lookup that gave the first cell for every name would fail.
    const AtlasIcon& disc = *Atlas().Find("e");
    const UvRect uv = Atlas().Lookup("e").value();
    const float w = static_cast<float>(Atlas().Width());
    const float h = static_cast<float>(Atlas().Height());
    EXPECT_FLOAT_EQ(uv.u0 * w, static_cast<float>(disc.cell.left));
    EXPECT_FLOAT_EQ(uv.u1 * w, static_cast<float>(disc.cell.left + disc.cell.size));
    EXPECT_FLOAT_EQ(uv.v1 * h, static_cast<float>(disc.cell.top));  // top as shown
    // v0 is the bottom edge and so the larger of the two, as v grows down the picture.
    EXPECT_FLOAT_EQ(uv.v0 * h, static_cast<float>(disc.cell.top + disc.cell.size));
}

TEST(IconAtlas, InlineSpritesAreNumberedAsTheSetSays) {
    // Numbers index the set's second list, not the drawing order: 0 is "frame", although "disc" is
    // drawn first.
    EXPECT_EQ(Atlas().SpriteName(0), "frame");
    EXPECT_EQ(Atlas().SpriteName(1), "disc");
    // A number the set gives a name to is that name, drawn or not; past the end is nothing.
    EXPECT_EQ(Atlas().SpriteName(2), "missing");
    EXPECT_TRUE(Atlas().SpriteName(3).empty());
    EXPECT_TRUE(Atlas().SpriteName(-1).empty());
}

}  // namespace
}  // namespace engine
