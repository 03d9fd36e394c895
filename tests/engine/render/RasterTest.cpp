#include <gtest/gtest.h>

#include "engine/render/Raster.h"

namespace engine {
namespace {

TEST(Raster, FillsInsideSolidlyWithAnAntiAliasedEdge) {
    Raster raster(32, 32);
    const RasterCell cell{0, 0, 32};
    // A box from x 0.25 to 0.75 of the cell: pixels 8..23, edges on pixel boundaries.
    raster.Fill(cell, IconShape::RoundedBox({0.25f, 0.25f}, {0.75f, 0.75f}, 0.0f), Rgba(1.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(raster.At(16, 16).a, 1.0f);
    EXPECT_NEAR(raster.At(16, 16).g, 0.5f, 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(raster.At(2, 16).a, 0.0f);
    // A circle's rim pixels are partly covered: neither empty nor full.
    Raster round(32, 32);
    round.Fill(cell, IconShape::Circle({0.5f, 0.5f}, 0.3f), Rgba(1, 1, 1));
    int partial = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (const float a = round.At(x, y).a; a > 0.05f && a < 0.95f) ++partial;
    EXPECT_GT(partial, 20);
}

TEST(Raster, PaintsOverWhatIsThereAndKeepsColourPremultiplied) {
    Raster raster(4, 4);
    const RasterCell cell{0, 0, 4};
    const IconShape all = IconShape::RoundedBox({-1.0f, -1.0f}, {2.0f, 2.0f}, 0.0f);
    raster.Fill(cell, all, Rgba(0.0f, 0.0f, 1.0f));
    raster.Fill(cell, all, Rgba(1.0f, 0.0f, 0.0f, 0.5f));
    const Color c = raster.At(1, 1);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // Stored premultiplied: half-transparent white is (128, 128, 128, 128).
    Raster glass(1, 1);
    glass.Fill({0, 0, 1}, all, Rgba(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(glass.Pixels()[0], 128);
    EXPECT_EQ(glass.Pixels()[3], 128);
}

TEST(Raster, ShapesLandInTheirCellWithYUp) {
    Raster raster(64, 32);
    const RasterCell right{32, 0, 32};
    // A dot near the top of the right-hand cell.
    raster.Fill(right, IconShape::Circle({0.5f, 0.9f}, 0.05f), Rgba(1, 1, 1));
    EXPECT_GT(raster.At(48, 3).a, 0.5f);
    EXPECT_FLOAT_EQ(raster.At(48, 28).a, 0.0f);
    EXPECT_FLOAT_EQ(raster.At(16, 3).a, 0.0f);  // nothing spills into the left cell
}

}  // namespace
}  // namespace engine
