/*
 * Runs the ready-made tweens for position, scale, rotation, punch and plain values, mostly on a
 * child under a parent, and compares where they end with hand-computed results. The parent's
 * offset or turn keeps world and local space apart: a tween that mixed them up would miss its
 * target. Time advances in steps of 1/60 s, so frame counts stand for durations, and several tests
 * also sample the halfway point to see the path as well as the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(expected[i], actual[i], tolerance) << what << ", axis " << i;
}

struct TweensFixture : ::testing::Test {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    Transform& t = child.transform();

    // With the parent at x = 10 and unturned, the child's world x is its local x plus 10.
    TweensFixture() { parent.transform().SetLocalPosition(Vector3(10.0f, 0.0f, 0.0f)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(TweensFixture, MoveIsInTheWorldAndLocalMoveInTheParent) {
    tween::DOMove(t, Vector3(12.0f, 0.0f, 0.0f), 0.5f);
    Frames(30);
    EXPECT_EQ(Vector3(2.0f, 0.0f, 0.0f), t.LocalPosition());
    tween::DOLocalMove(t, Vector3(12.0f, 0.0f, 0.0f), 0.5f);
    Frames(30);
    EXPECT_EQ(Vector3(22.0f, 0.0f, 0.0f), t.Position());
}

TEST_F(TweensFixture, ScaleByVectorOrUniformly) {
    tween::DOScale(t, Vector3(1.0f, 2.0f, 3.0f), 0.25f);
    Frames(15);
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), t.LocalScale());
    // OutBack overshoots, so the scale dips below 0 on the way, 1 - 1.0877 = -0.0877 on x at half
    // time, before it ends on exactly 0.
    tween::DOScale(t, 0.0f, 0.3f).SetEase(Ease::OutBack);
    Frames(18);
    EXPECT_EQ(Vector3(0.0f), t.LocalScale());
}

TEST_F(TweensFixture, PunchScaleReturnsExactlyToItsStart) {
    struct Case {
        float duration;
        int vibrato;
        float elasticity;
        int frames;
    };
    // The button feedback (0.1 s), the counter's punch (0.2 s) and a long, lively one.
    for (const Case c : {Case{0.1f, 10, 1.0f, 6}, Case{0.2f, 10, 1.0f, 12}, Case{1.0f, 7, 0.3f, 60}}) {
        const Vector3 start(2.0f, 1.0f, 0.7f);
        t.SetLocalScale(start);
        int completedOn = 0;
        bool moved = false;
        tween::DOPunchScale(t, Vector3(0.1f, 0.2f, 0.3f), c.duration, c.vibrato, c.elasticity)
            .OnUpdate([&] { moved = moved || t.LocalScale() != start; })
            .OnComplete([&] { completedOn = static_cast<int>(scene.time().FrameCount()); });
        // The scene's frame count runs on from case to case, so completion is measured from here.
        const auto begun = static_cast<int>(scene.time().FrameCount());
        // Three frames more than needed, to catch a late completion or a scale that drifts after
        // it.
        Frames(c.frames + 3);
        const std::string what = "punch of " + std::to_string(c.duration) + " s";
        EXPECT_TRUE(moved) << what;
        EXPECT_EQ(start, t.LocalScale()) << what;
        EXPECT_EQ(begun + c.frames, completedOn) << what;
    }
}

TEST_F(TweensFixture, PunchSwingsOutFullyThenBackPastTheStartByElasticity) {
    // Vibrato 4 over 1 s: four swings of 15 frames. The turning points go out to the punch,
    // back by elasticity × 2/3 of it, out by 1/3, then home.
    const Vector3 start(1.0f);
    const Vector3 punch(0.3f, 0.6f, 0.0f);
    t.SetLocalScale(start);
    tween::DOPunchScale(t, punch, 1.0f, 4, 0.5f);
    // On x the turns are 1.3, then 1 - 0.3 × 1/3 = 0.9, then 1.1, then 1; on z, where the punch is
    // 0, the scale stays at 1.
    Frames(15);
    ExpectNear(start + punch, t.LocalScale(), 1e-4f, "first turn");
    Frames(15);
    ExpectNear(start - punch * (0.5f * 2.0f / 3.0f), t.LocalScale(), 1e-4f, "second turn");
    Frames(15);
    ExpectNear(start + punch / 3.0f, t.LocalScale(), 1e-4f, "third turn");
    Frames(15);
    EXPECT_EQ(start, t.LocalScale());
}

TEST_F(TweensFixture, PunchWithoutElasticityNeverDipsBelowItsStart) {
    t.SetLocalScale(Vector3(1.0f));
    float lowest = 1.0f;
    tween::DOPunchScale(t, Vector3(0.2f), 1.0f, 10, 0.0f).OnUpdate([&] {
        lowest = std::min(lowest, t.LocalScale().x);
    });
    Frames(60);
    // Elasticity 0 takes the backward swings to the start and no further; the margin of 1e-6 is
    // for rounding.
    EXPECT_GE(lowest, 1.0f - 1e-6f);
}

TEST_F(TweensFixture, RotateTurnsTheShortWayInTheWorldOrTheParent) {
    parent.transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    struct Case {
        const char* name;
        bool world;
        Quaternion expectedWorld;
    };
    // The parent is turned 90° about y, and so is the child at local identity. World 45° is a turn
    // of 45° back; local 45° adds to the parent's and gives world 135°, 45° forward.
    for (const Case c :
         {Case{"world", true, Euler(0.0f, 45.0f, 0.0f)}, Case{"local", false, Euler(0.0f, 135.0f, 0.0f)}}) {
        t.SetLocalRotation(IdentityRotation());
        const Quaternion from = t.Rotation();
        const Vector3 target(0.0f, 45.0f, 0.0f);
        const Tween tw = (c.world ? tween::DORotate(t, target, 1.0f) : tween::DOLocalRotate(t, target, 1.0f))
                             .SetEase(Ease::Linear);
        Frames(30);
        // Halfway the angle to both ends must be 22.5°; checking the start alone would accept a
        // turn the wrong way.
        EXPECT_NEAR(Angle(from, c.expectedWorld) / 2.0f, Angle(from, t.Rotation()), 1e-2f) << c.name;
        EXPECT_NEAR(Angle(from, c.expectedWorld) / 2.0f, Angle(c.expectedWorld, t.Rotation()), 1e-2f)
            << c.name;
        Frames(30);
        EXPECT_LT(Angle(c.expectedWorld, t.Rotation()), 1e-2f) << c.name;
        EXPECT_FALSE(tw.IsActive()) << c.name;
    }
}

TEST_F(TweensFixture, SpeedBasedRotationIsInDegreesPerSecond) {
    bool done = false;
    // The last argument is a speed here: 90° at 180° per second takes 0.5 s, 30 frames.
    tween::DOLocalRotate(t, Vector3(0.0f, 90.0f, 0.0f), 180.0f).SetSpeedBased().OnComplete([&] {
        done = true;
    });
    Frames(29);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(TweensFixture, GenericTweensReachTheirEndValues) {
    Vector2 point(0.0f);
    Color colour = Rgba(1.0f, 1.0f, 1.0f, 1.0f);
    tween::To(
        scene, [&] { return point; }, [&](Vector2 v) { point = v; }, Vector2(3.0f, -4.0f), 0.5f)
        .SetEase(Ease::InOutSine);
    tween::To(
        scene, [&] { return colour; }, [&](Color c) { colour = c; }, Rgba(1.0f, 0.5f, 0.0f, 0.0f), 0.5f);
    Frames(15);
    // InOutSine passes through one half at half time: 3 / 2.
    EXPECT_NEAR(1.5f, point.x, 1e-4f);
    EXPECT_NEAR(0.25f, colour.a, 1e-4f) << "OutQuad by default: three quarters of the way at half time";
    Frames(15);
    EXPECT_EQ(Vector2(3.0f, -4.0f), point);
    EXPECT_EQ(Rgba(1.0f, 0.5f, 0.0f, 0.0f), colour);
}

TEST_F(TweensFixture, KillTweensOfEndsOnlyThatTargetsTweensOldestFirst) {
    std::vector<std::string> completed;
    GameObject& other = scene.CreateObject("other");
    const Tween move =
        tween::DOLocalMove(t, Vector3(1.0f), 1.0f).OnComplete([&] { completed.push_back("move"); });
    tween::DOScale(t, 3.0f, 1.0f).OnComplete([&] { completed.push_back("scale"); });
    const Tween elsewhere = tween::DOScale(other.transform(), 3.0f, 1.0f);
    Frames(10);

    tween::KillTweensOf(child);  // the object, not its Transform: nothing of the Transform's ends
    EXPECT_TRUE(move.IsActive());
    // Completes both within the call, oldest first, after just 10 of their 60 frames.
    tween::KillTweensOf(t, true);
    EXPECT_EQ(completed, (std::vector<std::string>{"move", "scale"}));
    EXPECT_EQ(Vector3(1.0f), t.LocalPosition());
    EXPECT_EQ(Vector3(3.0f), t.LocalScale());
    EXPECT_TRUE(elsewhere.IsActive());

    // Without the second argument the tween stops where it is, short of 3, and no completion is
    // added.
    tween::KillTweensOf(other.transform());
    EXPECT_FALSE(elsewhere.IsActive());
    EXPECT_NE(Vector3(3.0f), other.transform().LocalScale());
    EXPECT_EQ(completed.size(), 2u);
}

}  // namespace
}  // namespace engine
