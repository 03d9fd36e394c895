/*
 * Drives a LevelComboMechanic in a bare scene through timed payments and checks the multiplier,
 * the step count and the state events. A payment raises the count before the multiplier is read,
 * stepping the scene runs the lapse timer down, and a listener added by the fixture records the
 * events for comparison.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/game/level/LevelComboMechanic.h"
#include "tests/common/Frames.h"

namespace Brimvale {
namespace {

struct ComboFixture : ::testing::Test {
    engine::Scene scene;
    LevelComboMechanic& combo = scene.CreateObject("Level").AddComponent<LevelComboMechanic>();
    std::vector<bool> events;
    ComboFixture() {
        combo.comboTime = 5.0f;
        combo.comboMultipliers = {1.0f, 1.2f, 1.5f};
        combo.OnComboStateChanged.Add([this](bool active) { events.push_back(active); });
    }
    void Seconds(float s) {
        for (int i = 0; i < testing_support::FramesIn(s); ++i) scene.Step(1.0f / 60.0f);
    }
    float Pay() {
        combo.IncreaseComboCount();
        return combo.GetComboMultiplier().second;
    }
};

TEST_F(ComboFixture, QuickPaymentsClimbAndCapThenALapseStartsOver) {
    std::vector<float> paid;
    paid.push_back(Pay());  // 0 s
    Seconds(3);
    paid.push_back(Pay());  // 3 s
    Seconds(3);
    paid.push_back(Pay());  // 6 s
    Seconds(3);
    paid.push_back(Pay());  // 9 s
    Seconds(6);
    EXPECT_EQ(combo.State(), LevelComboMechanic::ComboState::Idle);
    paid.push_back(Pay());  // 15 s
    EXPECT_EQ(paid, (std::vector<float>{1.0f, 1.2f, 1.5f, 1.5f, 1.0f}));
    // Five payments and one lapse make six events. The payments at 0 s and 15 s tell false, those
    // at 3, 6 and 9 s tell true, and the first of the two closing falses is the lapse.
    EXPECT_EQ(events, (std::vector<bool>{false, true, true, true, false, false}));
}

TEST_F(ComboFixture, LapsesInTheFrameThatTakesTheTimerBelowZero) {
    Pay();
    combo.comboTime = 5.0f;
    // Leaves 0.01 s of the 5 s, so the next 0.02 s crosses zero within a single step.
    scene.Step(4.99f);
    scene.Step(0.02f);
    EXPECT_EQ(combo.CurrentComboCount(), -1);
    EXPECT_FALSE(Pay() != 1.0f) << "the next payment starts at step 0";
    EXPECT_EQ(combo.CurrentComboCount(), 0);
}

TEST_F(ComboFixture, SingleMultiplierServesEveryStepAndFillFollowsTheTimer) {
    combo.comboMultipliers = {2.0f};
    Pay();
    Pay();
    EXPECT_FLOAT_EQ(combo.GetComboMultiplier().second, 2.0f);
    Seconds(2.5f);
    EXPECT_NEAR(combo.GetFillAmount(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Brimvale
