/*
 * Pins down where in a scene step the tweens advance: after Update and before LateUpdate. A probe
 * component samples its object's position in both callbacks, so one step shows the value before
 * and after the tween's write. A tween made during a step, by Update or by another tween's
 * completion, stays at elapsed 0 until the next step.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records where its object is as seen by Update and by LateUpdate; optionally starts a
// tween from its first Update.
class Probe : public Component {
public:
    bool tweenOnFirstUpdate = false;
    Tween made;
    // Starts at -1, a position these tests do not produce, so a callback that did not run cannot
    // pass for one that saw 0.
    float seenInUpdate = -1.0f;
    float seenInLateUpdate = -1.0f;

protected:
    void Update() override {
        seenInUpdate = transform().LocalPosition().x;
        if (tweenOnFirstUpdate && !made.IsActive()) {
            made = tween::DOLocalMove(transform(), Vector3(60.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
            // Cleared so that the tween is made once; otherwise a later Update would start another
            // after this one ended.
            tweenOnFirstUpdate = false;
        }
    }
    void LateUpdate() override { seenInLateUpdate = transform().LocalPosition().x; }
};

struct RunnerFixture : ::testing::Test {
    Scene scene;
    GameObject& object = scene.CreateObject("probe");
    Probe& probe = object.AddComponent<Probe>();
};

TEST_F(RunnerFixture, WritesAfterUpdateAndBeforeLateUpdate) {
    tween::DOLocalMove(object.transform(), Vector3(60.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    scene.Step(kFrame);
    EXPECT_EQ(0.0f, probe.seenInUpdate);
    // 60 units in 1 s at 60 frames per second is 1 unit a frame.
    EXPECT_NEAR(1.0f, probe.seenInLateUpdate, 1e-4f);
}

TEST_F(RunnerFixture, TweenMadeDuringAFrameFirstAdvancesOnTheNext) {
    probe.tweenOnFirstUpdate = true;
    scene.Step(kFrame);
    ASSERT_TRUE(probe.made.IsActive());
    EXPECT_EQ(0.0f, probe.made.Elapsed());
    EXPECT_EQ(0.0f, probe.seenInLateUpdate);
    scene.Step(kFrame);
    EXPECT_NEAR(kFrame, probe.made.Elapsed(), 1e-6f);
    EXPECT_NEAR(1.0f, probe.seenInLateUpdate, 1e-4f);
}

TEST_F(RunnerFixture, TweenChainedFromOnCompleteWaitsForTheNextFrame) {
    Transform& t = object.transform();
    Tween second;
    tween::DOLocalMove(t, Vector3(1.0f, 0.0f, 0.0f), 0.5f).OnComplete([&] {
        second = tween::DOLocalMove(t, Vector3(1.0f, 60.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    });
    // 0.5 s is 30 frames, so the first move completes on the last of these steps.
    for (int i = 0; i < 30; ++i) scene.Step(kFrame);
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(0.0f, second.Elapsed());
    EXPECT_EQ(Vector3(1.0f, 0.0f, 0.0f), t.LocalPosition());
    EXPECT_EQ(1u, scene.System<TweenRunner>().ActiveCount());
    scene.Step(kFrame);
    EXPECT_NEAR(1.0f, t.LocalPosition().y, 1e-4f);
}

}  // namespace
}  // namespace engine
