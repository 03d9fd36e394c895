/*
 * Drives the fill bar on its own in a bare scene, with no canvas or level. SetFillBar puts the
 * start amount on the image at once, and each fixed frame of a sixtieth of a second then moves it
 * on, so the expected amounts follow from the number of frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/ui/LevelCompletedFillBar.h"

namespace Brimvale {
namespace {

struct FillBar : ::testing::Test {
    engine::Scene scene;
    engine::Image& image = scene.CreateObject("Fill").AddComponent<engine::Image>();
    LevelCompletedFillBar& bar = scene.CreateObject("Bar").AddComponent<LevelCompletedFillBar>();
    FillBar() { bar.fillBar = &image; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
    }
};

TEST_F(FillBar, GrowsATenthAtItsSpeedThenStops) {
    bar.SetFillBar(0.3f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(bar.TargetFillAmount(), 0.4f);
    EXPECT_TRUE(bar.FillActive());
    Frames(15);  // a quarter second at 0.2 per second
    EXPECT_NEAR(bar.FillAmount(), 0.35f, 1e-5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), bar.FillAmount());
    Frames(20);
    EXPECT_FALSE(bar.FillActive()) << "half a second and one step";
    const float stopped = bar.FillAmount();
    EXPECT_GT(stopped, 0.4f);
    // The bar stops on the first frame past 0.4 and is not set back, so it may overshoot by one
    // frame's growth, 0.2 / 60 or about 0.0033.
    EXPECT_LE(stopped, 0.4f + 0.2f / 60.0f + 1e-6f);
    Frames(10);
    EXPECT_FLOAT_EQ(bar.FillAmount(), stopped);
}

TEST_F(FillBar, HidingTheBarStopsTheAnimation) {
    bar.SetFillBar(0.0f);
    Frames(3);
    bar.gameObject().SetActive(false);
    bar.gameObject().SetActive(true);
    const float held = bar.FillAmount();
    Frames(10);
    EXPECT_FALSE(bar.FillActive());
    EXPECT_FLOAT_EQ(bar.FillAmount(), held);
}

}  // namespace
}  // namespace Brimvale
