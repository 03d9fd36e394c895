// Where a new window opens: whole inside the display's usable area, shrunk to the largest
// size of its own shape that fits when it would not, centred.
#include <gtest/gtest.h>

#include "engine/app/WindowFit.h"

namespace engine {
namespace {

TEST(WindowFit, OpensWholeInsideTheUsableAreaCentredAndShrunkOnlyWhenItMustBe) {
    // The window is centred in the usable area and, if too large, scaled by the tighter side.
    // Under the title bar, 728 - 28 leaves 700 pixels of height; 540 * 700 / 960 is 393.75, cut to
    // 393, and x is (1366 - 393) / 2, cut to 486. The y of 68 is the area's top, 40, plus the bar,
    // 28.
    const struct {
        const char* what;
        int width, height;
        ScreenArea usable;
        int titleBar;
        ScreenArea expected;
        bool shrunk;
    } cases[] = {
        {"the default window on a 1366x768 laptop", 540, 960, {0, 0, 1366, 768}, 0, {467, 0, 432, 768}, true},
        {"...under a 28 px title bar and a 40 px panel",
         540,
         960,
         {0, 40, 1366, 728},
         28,
         {486, 68, 393, 700},
         true},
        {"--window 1080x1920 on a 1280x1024 screen",
         1080,
         1920,
         {0, 0, 1280, 1024},
         0,
         {352, 0, 576, 1024},
         true},
        {"the default window on a 1920x1080 desktop",
         540,
         960,
         {0, 0, 1920, 1040},
         0,
         {690, 40, 540, 960},
         false},
        {"a second display to the right", 540, 960, {1920, 0, 1080, 1920}, 0, {2190, 480, 540, 960}, false},
        {"a wide window shrinks by its own shape", 1600, 900, {0, 0, 800, 600}, 0, {0, 75, 800, 450}, true},
    };
    for (const auto& c : cases) {
        const WindowFit fit = WindowFit::Inside(c.width, c.height, c.usable, c.titleBar);
        EXPECT_EQ(fit.window, c.expected) << c.what << ": " << fit.window.x << "," << fit.window.y << " "
                                          << fit.window.width << "x" << fit.window.height;
        EXPECT_EQ(fit.shrunk, c.shrunk) << c.what;
        // The window's y is the top of its content and the title bar sits above it, so the bar's
        // height is subtracted before comparing with the area's top.
        EXPECT_GE(fit.window.y - c.titleBar, c.usable.y) << c.what << ": the title bar stays on screen";
        EXPECT_LE(fit.window.y + fit.window.height, c.usable.y + c.usable.height) << c.what;
    }
}

TEST(WindowFit, TheShrinkIsToldInOneLine) {
    const ScreenArea laptop{0, 0, 1366, 768};
    // Leaves out the title bar, which then takes no height: 768 / 1920 is 0.4, and 1080 * 0.4
    // gives the width 432.
    const WindowFit fit = WindowFit::Inside(1080, 1920, laptop);
    EXPECT_EQ(fit.ShrinkNote(1080, 1920, laptop),
              "the 1080x1920 window does not fit the display's usable 1366x768: opening 432x768");
}

}  // namespace
}  // namespace engine
