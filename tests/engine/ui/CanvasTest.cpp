/*
 * Checks how a canvas turns the screen size into one scale factor, and when its graphics are
 * offered for drawing and hit testing. The scale cases run as a parameterised suite against a
 * 1080×1920 reference. The remaining tests change a live scene and then ask again for the scale,
 * the draw list or the hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

struct ScaleCase {
    int width, height;
    Canvas::ScaleMode mode;
    float match;
    float expectedScale;

    // "1080x2400_Match50": the screen, then the mode with its match in hundredths.
    std::string Name() const {
        // GoogleTest needs unique test names made of letters, digits and underscores, so a match
        // of 0.5 is written as 50. Expand leaves the match out, so two Expand cases for the same
        // screen would clash.
        const std::string how = mode == Canvas::ScaleMode::Expand
                                    ? "Expand"
                                    : "Match" + std::to_string(static_cast<int>(std::lround(match * 100.0f)));
        return std::to_string(width) + "x" + std::to_string(height) + "_" + how;
    }
    friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.Name(); }
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FactorAndSizeInCanvasUnits) {
    const ScaleCase& c = GetParam();
    test::UiTestScene ui(c.width, c.height);
    ui.canvas.scaleMode = c.mode;
    ui.canvas.matchWidthOrHeight = c.match;
    // At 1080×2400 the ratios to the reference are 1 and 1.25. A match of 0.5 gives their
    // geometric mean, about 1.118, and Expand takes the smaller, 1. At 1920×1080 Expand picks
    // 0.5625 over 1.78, so the canvas is about 3413 by 1920 units.
    EXPECT_NEAR(ui.canvas.ScaleFactor(), c.expectedScale, 1e-4f);
    EXPECT_NEAR(ui.canvas.Size().x, static_cast<float>(c.width) / c.expectedScale, 1e-2f);
    EXPECT_NEAR(ui.canvas.Size().y, static_cast<float>(c.height) / c.expectedScale, 1e-2f);
}

using Mode = Canvas::ScaleMode;
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1080, 1920, Mode::MatchWidthOrHeight, 0.5f, 1.0f},
                                           ScaleCase{540, 960, Mode::MatchWidthOrHeight, 0.5f, 0.5f},
                                           ScaleCase{540, 960, Mode::Expand, 0.5f, 0.5f},
                                           // A taller phone: width says 1, height 1.25.
                                           ScaleCase{1080, 2400, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
                                           ScaleCase{1080, 2400, Mode::MatchWidthOrHeight, 1.0f, 1.25f},
                                           ScaleCase{1080, 2400, Mode::MatchWidthOrHeight, 0.5f,
                                                     std::sqrt(1.25f)},
                                           ScaleCase{1080, 2400, Mode::Expand, 0.5f, 1.0f},
                                           // A landscape desktop window keeps the whole reference visible.
                                           ScaleCase{1920, 1080, Mode::Expand, 0.5f, 1080.0f / 1920.0f}),
                         [](const auto& c) { return c.param.Name(); });

TEST(Canvas, FollowsTheScreenWhenItIsResized) {
    test::UiTestScene ui(1080, 1920);
    ui.scene.System<Screen>().SetSize(540, 960);
    // No frame is stepped after the resize, so the factor has to follow the screen by itself.
    EXPECT_FLOAT_EQ(ui.canvas.ScaleFactor(), 0.5f);
}

TEST(Canvas, OnlyActiveEnabledCanvasesAreDrawn) {
    test::UiTestScene ui;
    ui.Panel("panel", 0, 0, 10, 10);
    EXPECT_EQ(ui.events().DrawList().size(), 1u);
    ui.canvas.SetEnabled(false);
    EXPECT_TRUE(ui.events().DrawList().empty());
    ui.canvas.SetEnabled(true);
    // The component is enabled again first, so the empty list below is due to the inactive object
    // alone.
    ui.canvas.gameObject().SetActive(false);
    EXPECT_TRUE(ui.events().DrawList().empty());
    ui.canvas.gameObject().SetActive(true);
    EXPECT_EQ(ui.events().DrawList().size(), 1u);
}

TEST(Canvas, DestroyedCanvasLeavesTheEventSystem) {
    test::UiTestScene ui;
    ui.Panel("panel", 0, 0, 10, 10);
    ui.scene.Destroy(ui.canvas.gameObject());
    ui.Step();
    EXPECT_TRUE(ui.events().DrawList().empty());
    // The point is the middle of the 10 by 10 panel that went with the canvas.
    EXPECT_TRUE(ui.events().RaycastAll({5, 5}).empty());
}

}  // namespace
}  // namespace engine
