/*
 * Drives a ScaleAnimation frame by frame and compares the scale of a separate body transform with
 * hand-worked values. Growing and shrinking each take 30 frames, and a further frame turns one
 * into the other, which is why the frame counts come in 15s, 30s and 31s. Stopping leads through a
 * settling state back to rest, and a start during that state picks up from wherever the body is.
 */
#include "src/game/production/ScaleAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Brimvale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Pulse : ::testing::Test {
    // Declared first because the references below point into this scene and are initialised in
    // declaration order.
    engine::Scene scene;
    engine::GameObject& machine = scene.CreateObject("Machine");
    engine::Transform& body = scene.CreateObject("Body", &machine.transform()).transform();
    ScaleAnimation& pulse = machine.AddComponent<ScaleAnimation>();

    // The scene's first frame is spent here, so a test's count begins with its own StartAnimation.
    Pulse() { scene.Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    void ExpectScale(engine::Vector3 expected) {
        const engine::Vector3 scale = body.LocalScale();
        // The tolerance absorbs the rounding of many added frame times.
        EXPECT_NEAR(scale.x, expected.x, 1e-3f);
        EXPECT_NEAR(scale.y, expected.y, 1e-3f);
        EXPECT_NEAR(scale.z, expected.z, 1e-3f);
    }
};

TEST_F(Pulse, AUnitMachinePulsesToItsLargeEndAndBackInHalfASecondPerPhase) {
    pulse.StartAnimation(&body);
    // 15 frames are 0.25 s, half a phase, so x is 1 + 0.1 * 0.5 = 1.05 and y is 1 + 0.05 * 0.5 =
    // 1.025.
    Frames(15);
    ExpectScale({1.05f, 1.025f, 1.05f});
    Frames(15);
    ExpectScale({1.1f, 1.05f, 1.1f});
    Frames(1);  // the turn: no change in that frame
    EXPECT_EQ(pulse.State(), ScaleAnimation::AnimState::Decrease);
    ExpectScale({1.1f, 1.05f, 1.1f});
    Frames(30);
    ExpectScale({1.0f, 1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(pulse.State(), ScaleAnimation::AnimState::Increase) << "it repeats until stopped";
}

TEST_F(Pulse, StartingWhileRunningIsIgnored) {
    pulse.StartAnimation(&body);
    Frames(31);
    ASSERT_EQ(pulse.State(), ScaleAnimation::AnimState::Decrease);
    // Had this restarted the pulse, the state would be Increase and the 30 frames below would not
    // end at 1.
    pulse.StartAnimation(&body);
    EXPECT_EQ(pulse.State(), ScaleAnimation::AnimState::Decrease);
    Frames(30);
    ExpectScale({1.0f, 1.0f, 1.0f});
}

TEST_F(Pulse, StoppingSettlesToTheRestScaleInTheTimeThePhaseHadRun) {
    pulse.StartAnimation(&body);
    Frames(15);
    pulse.StopAnimation();
    EXPECT_EQ(pulse.State(), ScaleAnimation::AnimState::FixingScale);
    Frames(5);  // phase time 0.5 → 1/3: two thirds of the way back
    ExpectScale({1.05f - 0.05f * 2.0f / 3.0f, 1.025f - 0.025f * 2.0f / 3.0f, 1.05f - 0.05f * 2.0f / 3.0f});
    // A frame is 1/30 of a phase, so 1/3 takes 10 frames. One more ends the settle and one is
    // spare.
    Frames(12);  // the remaining 1/3, and the frame that ends the settle
    ExpectScale({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(pulse.State(), ScaleAnimation::AnimState::Idle);
}

TEST_F(Pulse, StartingWhileSettlingPulsesFromTheCurrentScaleWithTheRemainingPhaseTime) {
    pulse.StartAnimation(&body);
    Frames(15);
    pulse.StopAnimation();
    Frames(5);  // phase time 1/3, scale two thirds of the way back from 1.05
    const engine::Vector3 current = body.LocalScale();
    pulse.StartAnimation(&body);
    EXPECT_EQ(pulse.State(), ScaleAnimation::AnimState::Increase);
    Frames(20);  // 1/3 → 1
    // The large end is relative to the scale at the restart: x is about 1.0167 * 1.1 = 1.118, not
    // 1.1.
    ExpectScale(current * engine::Vector3(1.1f, 1.05f, 1.1f));
    // One frame for the turn and 30 for the way back.
    Frames(31);
    // The rest scale stays the one captured at the first start.
    ExpectScale({1.0f, 1.0f, 1.0f});
}

}  // namespace
}  // namespace Brimvale
