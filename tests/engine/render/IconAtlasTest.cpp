#include <gtest/gtest.h>

#include <string>

#include "engine/render/IconAtlas.h"

namespace engine {
namespace {

const IconAtlas& Atlas() {
    static const IconAtlas atlas;
    return atlas;
}

// Summed alpha of an icon's cell, in whole pixels' worth.
float Coverage(const AtlasIcon& icon) {
    float total = 0.0f;
    for (int y = icon.cell.top; y < icon.cell.top + icon.cell.size; ++y)
        for (int x = icon.cell.left; x < icon.cell.left + icon.cell.size; ++x)
            total += Atlas().Picture().At(x, y).a;
    return total;
}

constexpr const char* kNames[] = {"coffee",    "pancake",    "honey", "strawberry", "blueberry",
                                  "chocolate", "pink_sauce", "coin",  "heart",      "heart_empty",
                                  "lock",      "arrow",      "hand",  "star",       "dial",
                                  "panel",     "bubble",     "white", "puff"};

TEST(IconAtlas, EveryNamedIconIsDrawn) {
    const float cellArea = static_cast<float>(IconAtlas::kIconSize * IconAtlas::kIconSize);
    for (const char* name : kNames) {
        const AtlasIcon* icon = Atlas().Find(name);
        ASSERT_NE(icon, nullptr) << name;
        // Something real is drawn: a tenth of the cell at least, and it's not just a filled square
        // (except for "white", which is exactly that).
        const float coverage = Coverage(*icon);
        EXPECT_GT(coverage, 0.1f * cellArea) << name;
        if (std::string(name) != "white") {
            EXPECT_LT(coverage, 0.97f * cellArea) << name;
        }
    }
    EXPECT_EQ(Atlas().Find("teapot"), nullptr);
    EXPECT_FALSE(Atlas().Lookup("teapot").has_value());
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
            const bool apart = a.left + a.size + 2 * IconAtlas::kGutter <= b.left ||
                               b.left + b.size + 2 * IconAtlas::kGutter <= a.left ||
                               a.top + a.size + 2 * IconAtlas::kGutter <= b.top ||
                               b.top + b.size + 2 * IconAtlas::kGutter <= a.top;
            EXPECT_TRUE(apart) << icons[i].name << " and " << icons[j].name;
        }
    }
    // The gutter stays clear, so mip levels never bleed a neighbour in.
    const AtlasIcon& coin = *Atlas().Find("coin");
    EXPECT_EQ(Atlas().Picture().At(coin.cell.left - 1, coin.cell.top + 64).a, 0.0f);
}

TEST(IconAtlas, LookupGivesTheCellInTextureCoordinatesWithTheTopRowFirst) {
    const AtlasIcon& heart = *Atlas().Find("heart");
    const UvRect uv = Atlas().Lookup("heart").value();
    const float w = static_cast<float>(Atlas().Width());
    const float h = static_cast<float>(Atlas().Height());
    EXPECT_FLOAT_EQ(uv.u0 * w, static_cast<float>(heart.cell.left));
    EXPECT_FLOAT_EQ(uv.u1 * w, static_cast<float>(heart.cell.left + heart.cell.size));
    EXPECT_FLOAT_EQ(uv.v1 * h, static_cast<float>(heart.cell.top));  // top as shown
    EXPECT_FLOAT_EQ(uv.v0 * h, static_cast<float>(heart.cell.top + heart.cell.size));
}

TEST(IconAtlas, IconsLookLikeThemselves) {
    // The colour at the middle of a few icons: a red heart, a gold coin, white tintable shapes.
    const struct {
        const char* name;
        float r, g, b;
    } cases[] = {{"heart", 0.9f, 0.3f, 0.4f}, {"coin", 1.0f, 0.94f, 0.69f},
                 {"dial", 1, 1, 1},           {"panel", 1, 1, 1},
                 {"white", 1, 1, 1},          {"strawberry", 0.88f, 0.27f, 0.32f}};
    for (const auto& c : cases) {
        const AtlasIcon& icon = *Atlas().Find(c.name);
        const Color at =
            Atlas().Picture().At(icon.cell.left + icon.cell.size / 2, icon.cell.top + icon.cell.size / 2);
        EXPECT_NEAR(at.r, c.r, 0.15f) << c.name;
        EXPECT_NEAR(at.g, c.g, 0.15f) << c.name;
        EXPECT_NEAR(at.b, c.b, 0.15f) << c.name;
        EXPECT_FLOAT_EQ(at.a, 1.0f) << c.name;
    }
}

TEST(IconAtlas, InlineSpriteZeroIsTheCoinAndEveryIndexNamesAnIcon) {
    EXPECT_EQ(IconAtlas::SpriteName(0), "coin");
    for (int i = 0; !IconAtlas::SpriteName(i).empty(); ++i)
        EXPECT_NE(Atlas().Find(IconAtlas::SpriteName(i)), nullptr) << i;
    EXPECT_TRUE(IconAtlas::SpriteName(-1).empty());
    EXPECT_TRUE(IconAtlas::SpriteName(1000).empty());
}

TEST(IconAtlas, OnlyThePanelKeepsUnstretchedCorners) {
    for (const AtlasIcon& icon : Atlas().Icons()) {
        if (icon.name == "panel") {
            EXPECT_GT(icon.border, 0.0f);
        } else {
            EXPECT_EQ(icon.border, 0.0f) << icon.name;
        }
    }
}

}  // namespace
}  // namespace engine
