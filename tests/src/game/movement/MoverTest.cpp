/*
 * Drives a Mover frame by frame and checks where its object stands, when the end action runs and
 * which settings outlive a move. A move is set up by chained setters and begun by StartMove; after
 * that, progress comes from stepping the scene. Timed moves cover the distance in a given
 * duration, while walks go at a speed until they are within the arrival distance. Frame counts
 * matter throughout, since the end action comes one frame after the end point is reached.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/game/movement/Mover.h"

namespace Brimvale {
namespace {

using engine::Vector3;
// At 60 frames a second a move of 0.5 s takes 30 frames, the basis of the counts below.
constexpr float kFrame = 1.0f / 60.0f;

// The members are initialised in this order because each needs the one before it: the scene makes
// the object, the object holds the mover.
struct MoverFixture : ::testing::Test {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("walker");
    Mover& mover = object.AddComponent<Mover>();
    int arrivals = 0;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    Vector3 Position() const { return object.transform().Position(); }
};

// 6 units in 0.5 s: after 15 frames the object is at 3, after 30 at 6, and frame 31 runs the end
// action. Ten more frames show that it runs once.
TEST_F(MoverFixture, TimedMoveStandsOnTheEndPointOneFrameBeforeTheEndAction) {
    mover.SetEndPoint({6, 0, 0})
        .SetMoveTime(0.5f)
        .SetLookAtState(false)
        .SetEndAction([&] { ++arrivals; })
        .StartMove();
    Frames(15);
    EXPECT_NEAR(Position().x, 3.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(Position().x, 6.0f, 1e-5f);
    EXPECT_EQ(arrivals, 0);
    Frames(1);
    EXPECT_EQ(arrivals, 1);
    Frames(10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(mover.State(), Mover::MoveState::Idle);
}

// With no duration the end action still runs, but the object is not put on the end point. Code
// that relies on the final position must not use a zero time.
TEST_F(MoverFixture, ZeroDurationEndsOnTheFirstFrameWithoutMoving) {
    mover.SetEndPoint({6, 0, 0}).SetMoveTime(0.0f).SetEndAction([&] { ++arrivals; }).StartMove();
    Frames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Position(), Vector3(0));
}

TEST_F(MoverFixture, WalkArrivesWithinTheThresholdAndFacesItsTarget) {
    mover.SetEndPoint({0, 0, 2}).SetMoveSpeed(3.0f).SetEndAction([&] { ++arrivals; }).StartMove();
    EXPECT_NEAR(object.transform().Forward().z, 1.0f, 1e-5f) << "looks at the end point when starting";
    Frames(39);
    EXPECT_EQ(arrivals, 0) << "2 units at 3 per second take 40 frames, the arrival check one more";
    Frames(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LE(engine::Distance(Position(), {0, 0, 2}), Mover::kArrivalDistance);
}

TEST_F(MoverFixture, EdgeCasesOfWalking) {
    // Already within the threshold: arrives on the first frame, no movement.
    object.transform().SetPosition({0, 0, 0.04f});
    mover.SetEndPoint({0, 0, 0})
        .SetMoveSpeed(1.0f)
        .SetLookAtState(false)
        .SetEndAction([&] { ++arrivals; })
        .StartMove();
    Frames(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(Position().z, 0.04f);
    // Speed zero never arrives.
    mover.SetEndPoint({5, 0, 0}).SetMoveSpeed(0.0f).StartMove();
    // Two seconds of frames leave the walk running, so an end action tied to a walk without speed
    // would not come.
    Frames(120);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(mover.State(), Mover::MoveState::MovingToward);
}

// Ten frames at 6 units a second bring the object to 1. The new point at -1 is then 2 units away,
// 20 frames, well within the 60 stepped. The second end action replaces the first instead of
// joining it.
TEST_F(MoverFixture, SettersActOnARunningWalkAndStartIsIgnoredWhileMoving) {
    int firstCalls = 0;
    mover.SetEndPoint({10, 0, 0})
        .SetMoveSpeed(6.0f)
        .SetLookAtState(false)
        .SetEndAction([&] { ++firstCalls; })
        .StartMove();
    Frames(10);
    mover.SetEndPoint({-1, 0, 0}).SetEndAction([&] { ++arrivals; });
    mover.StartMove();  // ignored: the running walk just heads for the new point
    Frames(60);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(Position().x, -1.0f, Mover::kArrivalDistance);
}

// StopMove also blocks later starts: the StartMove after it has no effect while the force stop is
// set. 120 frames would be enough for the whole one-second move.
TEST_F(MoverFixture, StopMoveFreezesUntilForceStopIsCleared) {
    mover.SetEndPoint({5, 0, 0}).SetMoveTime(1.0f).SetEndAction([&] { ++arrivals; }).StartMove();
    Frames(10);
    const Vector3 frozen = Position();
    mover.StopMove();
    mover.SetEndAction([&] { ++arrivals; }).StartMove();
    Frames(120);
    EXPECT_EQ(Position(), frozen);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(mover.ForceStop());
}

TEST_F(MoverFixture, RotationAndCurveAreOneMoveOnly) {
    engine::Transform& target = scene.CreateObject("target").transform();
    target.SetRotation(engine::Euler(0, 90, 0));
    engine::Transform& lifted = scene.CreateObject("model", &object.transform()).transform();
    mover.canUseCurve = true;
    mover.useCurveTransform = &lifted;
    // The curve peaks at 1 halfway through the move; times the power of 2 this lifts the model by
    // 2 at frame 15.
    mover.curveAnimationCurve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    mover.curvePower = 2.0f;

    mover.SetEndPoint({1, 0, 0})
        .SetMoveTime(0.5f)
        .SetLookAtState(false)
        .SetRotateState(true, &target)
        .SetCurveState(true)
        .StartMove();
    Frames(15);
    EXPECT_NEAR(lifted.LocalPosition().y, 2.0f, 0.1f) << "lifted to the top of the arc halfway";
    Frames(16);
    EXPECT_NEAR(engine::Angle(object.transform().Rotation(), target.Rotation()), 0.0f, 0.1f);

    // Turned back by hand so that a leftover rotate setting would show as a 90 degree turn during
    // the second move, which asks for neither rotation nor curve.
    object.transform().SetRotation(engine::Euler(0, 0, 0));
    mover.SetEndPoint({2, 0, 0}).SetMoveTime(0.5f).StartMove();
    Frames(31);
    EXPECT_NEAR(engine::Angle(object.transform().Rotation(), engine::Euler(0, 0, 0)), 0.0f, 0.1f);
    EXPECT_NEAR(lifted.LocalPosition().y, 0.0f, 1e-4f) << "the curve is off for the next move";
}

// The curve is 1 from start to end, so it would lift the model by 1 at once if it ran. canUseCurve
// is not set here, and SetCurveState alone does not get past that.
TEST_F(MoverFixture, CurveNeedsTheTemplatesPermission) {
    engine::Transform& lifted = scene.CreateObject("model", &object.transform()).transform();
    mover.useCurveTransform = &lifted;
    mover.curveAnimationCurve = engine::AnimationCurve({{0, 1}, {1, 1}});
    mover.curvePower = 1.0f;
    mover.SetEndPoint({1, 0, 0}).SetMoveTime(0.5f).SetCurveState(true).StartMove();
    Frames(10);
    EXPECT_EQ(lifted.LocalPosition().y, 0.0f);
}

}  // namespace
}  // namespace Brimvale
