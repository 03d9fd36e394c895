#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

namespace engine {
namespace {

TEST(Letterbox, FitsTheLargestPortraitViewportCentred) {
    const struct {
        int width, height;
        PixelRect viewport;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},                                       // exactly 9:16
        {1080, 1920, {0, 0, 1080, 1920}},  {800, 960, {130, 0, 540, 960}},  // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},                                    // taller: bars above and below
        {1920, 1080, {656, 0, 607, 1080}},                                  // a landscape monitor
        {541, 961, {0, 0, 541, 961}},  // a pixel off 9:16 is the nearest fit inside
    };
    for (const auto& c : cases) {
        const Letterbox box(c.width, c.height, c.width, c.height);
        EXPECT_EQ(box.Viewport(), c.viewport) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, APortraitRangeFillsEveryPhoneShapeAndBarsOnlyBeyondIt) {
    const struct {
        int width, height;
        PixelRect viewport;
    } cases[] = {
        {1170, 2532, {0, 0, 1170, 2532}},   // 9:19.5 at ratio 3: no bars
        {720, 1600, {0, 0, 720, 1600}},     // 9:20 at ratio 2
        {540, 960, {0, 0, 540, 960}},       // 9:16
        {1536, 2048, {0, 0, 1536, 2048}},   // a 3:4 tablet
        {900, 2400, {0, 150, 900, 2100}},   // taller than 9:21: bars above and below
        {1000, 1000, {125, 0, 750, 1000}},  // square: the 3:4 picture with side bars
        {1920, 1080, {555, 0, 810, 1080}},  // landscape: the widest portrait shape
    };
    for (const auto& c : cases) {
        const Letterbox box(c.width, c.height, c.width, c.height, AspectRange::Portrait());
        EXPECT_EQ(box.Viewport(), c.viewport) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, TheSafeAreaIsTheViewportLessTheInsetsThatReachIt) {
    const struct {
        const char* what;
        int width, height, drawableWidth, drawableHeight;
        AspectRange shapes;
        EdgeInsets insets;
        PixelRect safe;
    } cases[] = {
        {"no insets", 390, 844, 1170, 2532, AspectRange::Portrait(), {}, {0, 0, 1170, 2532}},
        // A notch of 47 points and a home bar of 34, three pixels a point.
        {"notch and home bar",
         390,
         844,
         1170,
         2532,
         AspectRange::Portrait(),
         {47, 0, 34, 0},
         {0, 102, 1170, 2289}},
        {"side insets", 390, 844, 390, 844, AspectRange::Portrait(), {0, 20, 0, 10}, {10, 0, 360, 844}},
        // The 9:16 picture in a 9:19.5 window sits between bars taller than the insets.
        {"insets on the bars",
         390,
         844,
         390,
         844,
         AspectRange::Reference(),
         {47, 0, 34, 0},
         {0, 0, 390, 693}},
        {"inset deeper than a bar",
         540,
         1200,
         540,
         1200,
         AspectRange::Reference(),
         {150, 0, 0, 0},
         {0, 0, 540, 930}},
        {"insets past each other",
         100,
         100,
         100,
         100,
         AspectRange::Portrait(),
         {80, 0, 80, 0},
         {0, 20, 75, 0}},
    };
    for (const auto& c : cases) {
        const Letterbox box(c.width, c.height, c.drawableWidth, c.drawableHeight, c.shapes);
        EXPECT_EQ(box.SafeArea(c.insets), c.safe) << c.what;
    }
}

TEST(Letterbox, ADegenerateWindowStillHasAPixel) {
    const Letterbox box(0, 0, 0, 0);
    EXPECT_GE(box.Viewport().width, 1);
    EXPECT_GE(box.Viewport().height, 1);
}

TEST(Letterbox, WindowPointsBecomeViewportPixelsFromTheBottomLeft) {
    const struct {
        int width, height, drawableWidth, drawableHeight;
        Vector2 window, viewport;
    } cases[] = {
        {540, 960, 540, 960, {100, 200}, {100, 760}},    {540, 960, 540, 960, {0, 960}, {0, 0}},
        {800, 960, 800, 960, {230, 200}, {100, 760}},     // past the left bar
        {540, 1200, 540, 1200, {100, 320}, {100, 760}},   // below the top bar
        {540, 960, 1080, 1920, {100, 200}, {200, 1520}},  // high-DPI: two pixels per point
        {800, 960, 800, 960, {30, 200}, {-100, 760}},     // over the bar: outside the viewport
    };
    for (const auto& c : cases) {
        const Letterbox box(c.width, c.height, c.drawableWidth, c.drawableHeight);
        const Vector2 p = box.WindowToViewport(c.window);
        EXPECT_FLOAT_EQ(p.x, c.viewport.x)
            << c.width << "x" << c.height << " at " << c.window.x << "," << c.window.y;
        EXPECT_FLOAT_EQ(p.y, c.viewport.y)
            << c.width << "x" << c.height << " at " << c.window.x << "," << c.window.y;
    }
}

TEST(Letterbox, TouchPositionsAreFractionsOfTheWholeWindow) {
    const Letterbox box(800, 960, 1600, 1920);  // high-DPI and letterboxed: viewport 1080 wide at x 260
    const Vector2 p = box.NormalizedToViewport({0.5f, 0.25f});
    EXPECT_FLOAT_EQ(p.x, 800.0f - 260.0f);
    EXPECT_FLOAT_EQ(p.y, 1920.0f * 0.75f);
}

}  // namespace
}  // namespace engine
