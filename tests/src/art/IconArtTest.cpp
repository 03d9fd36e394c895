/*
 * Checks the drawn icon atlas by reading its pixels and its lookup tables. The tests share one
 * atlas and find icons in it by name, by inline sprite index or by walking the whole list. Pixel
 * checks use broad limits, so artwork can change a little without breaking them, while a missing,
 * nearly empty or wrongly coloured icon fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/IconAtlas.h"
#include "src/art/IconArt.h"

namespace Brimvale {
namespace {

using engine::AtlasIcon;
using engine::Color;
using engine::IconAtlas;

// Built on the first call and kept until the program ends, so the icons are drawn once and
// pointers from Find stay valid across tests.
const IconAtlas& Atlas() {
    static const IconAtlas atlas(IconArt::Icons());
    return atlas;
}

// Summed alpha of an icon's cell, in whole pixels' worth.
float Coverage(const AtlasIcon& icon) {
    float total = 0.0f;
    // The cell's far edges are excluded, which keeps neighbouring icons out of the sum. The icon
    // must come from Atlas(), since its cell is looked up in that picture.
    for (int y = icon.cell.top; y < icon.cell.top + icon.cell.size; ++y)
        for (int x = icon.cell.left; x < icon.cell.left + icon.cell.size; ++x)
            total += Atlas().Picture().At(x, y).a;
    return total;
}

// Kept by hand: a new icon gets the coverage check once its name is added here.
constexpr const char* kNames[] = {"coffee",
                                  "pancake",
                                  "honey",
                                  "strawberry",
                                  "blueberry",
                                  "chocolate",
                                  "pink_sauce",
                                  "coin",
                                  "heart",
                                  "heart_empty",
                                  "lock",
                                  "arrow",
                                  "hand",
                                  "star",
                                  "dial",
                                  "panel",
                                  "bubble",
                                  "white",
                                  "puff",
                                  "cola",
                                  "chips",
                                  "cheese",
                                  "barbecue",
                                  "burger",
                                  "burger_cheese",
                                  "burger_barbecue",
                                  "burger_barbecue_cheese"};

TEST(IconArt, EveryNamedIconIsDrawn) {
    const float cellArea = static_cast<float>(IconAtlas::kIconSize * IconAtlas::kIconSize);
    for (const char* name : kNames) {
        const AtlasIcon* icon = Atlas().Find(name);
        // A missing icon ends the test here, because the pointer is dereferenced next.
        ASSERT_NE(icon, nullptr) << name;
        // Something real is drawn: a tenth of the cell at least, and it's not just a filled square
        // (except for "white", which is exactly that).
        const float coverage = Coverage(*icon);
        EXPECT_GT(coverage, 0.1f * cellArea) << name;
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses.
        if (std::string(name) != "white") {
            EXPECT_LT(coverage, 0.97f * cellArea) << name;
        }
    }
}

TEST(IconArt, IconsLookLikeThemselves) {
    // The colour at the middle of a few icons: a red heart, a gold coin, white tintable shapes.
    const struct {
        const char* name;
        float r, g, b;
    } cases[] = {{"heart", 0.9f, 0.3f, 0.4f}, {"coin", 1.0f, 0.94f, 0.69f},
                 {"dial", 1, 1, 1},           {"panel", 1, 1, 1},
                 {"white", 1, 1, 1},          {"strawberry", 0.88f, 0.27f, 0.32f}};
    for (const auto& c : cases) {
        const AtlasIcon& icon = *Atlas().Find(c.name);
        // Samples a single pixel, so the artwork must be fully opaque at the cell's centre. The
        // 0.15 tolerance lets the heart's green, for example, lie between 0.15 and 0.45.
        const Color at =
            Atlas().Picture().At(icon.cell.left + icon.cell.size / 2, icon.cell.top + icon.cell.size / 2);
        EXPECT_NEAR(at.r, c.r, 0.15f) << c.name;
        EXPECT_NEAR(at.g, c.g, 0.15f) << c.name;
        EXPECT_NEAR(at.b, c.b, 0.15f) << c.name;
        EXPECT_FLOAT_EQ(at.a, 1.0f) << c.name;
    }
}

TEST(IconArt, InlineSpriteZeroIsTheCoinAndEveryIndexNamesAnIcon) {
    EXPECT_EQ(Atlas().SpriteName(0), "coin");
    // Indices run without gaps from zero, and the first empty name ends the loop, so an index past
    // the end has to give an empty name.
    for (int i = 0; !Atlas().SpriteName(i).empty(); ++i)
        EXPECT_NE(Atlas().Find(Atlas().SpriteName(i)), nullptr) << i;
    EXPECT_TRUE(Atlas().SpriteName(1000).empty());
}

TEST(IconArt, OnlyThePanelKeepsUnstretchedCorners) {
    for (const AtlasIcon& icon : Atlas().Icons()) {
        // If no icon had this name the branch would not run; EveryNamedIconIsDrawn is what
        // requires "panel" to exist.
        if (icon.name == "panel") {
            EXPECT_GT(icon.border, 0.0f);
        } else {
            EXPECT_EQ(icon.border, 0.0f) << icon.name;
        }
    }
}

}  // namespace
}  // namespace Brimvale
