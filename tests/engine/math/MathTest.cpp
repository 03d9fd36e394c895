#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = kTolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << "x";
    EXPECT_NEAR(expected.y, actual.y, tolerance) << "y";
    EXPECT_NEAR(expected.z, actual.z, tolerance) << "z";
}

// Two rotations are the same when they move every axis to the same place (q and -q included).
void ExpectSameRotation(Quaternion expected, Quaternion actual) {
    SCOPED_TRACE("rotation");
    ExpectNear(Right(expected), Right(actual));
    ExpectNear(Up(expected), Up(actual));
    ExpectNear(Forward(expected), Forward(actual));
}

const Vector3 kX(1, 0, 0);
const Vector3 kY(0, 1, 0);
const Vector3 kZ(0, 0, 1);

struct DirectionCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(MathEuler, TurnsAxesTheLeftHandedWay) {
    const float s58 = std::sin(58.0f * Deg2Rad);
    const float c58 = std::cos(58.0f * Deg2Rad);
    const DirectionCase cases[] = {
        {{0, 0, 0}, kZ, kZ},
        {{0, 90, 0}, kZ, kX},  // turning right
        {{0, -90, 0}, kZ, -kX},
        {{0, 90, 0}, kX, -kZ},
        {{0, 180, 0}, kZ, -kZ},
        {{90, 0, 0}, kZ, -kY},  // looking down
        {{-90, 0, 0}, kZ, kY},
        {{90, 0, 0}, kY, kZ},
        {{0, 0, 90}, kX, kY},
        {{0, 0, 90}, kY, -kX},
        {{45, 0, 0}, kZ, Vector3(0, -std::sqrt(0.5f), std::sqrt(0.5f))},
        // The camera-style facing the game uses: turned round and tipped up.
        {{-58, 180, 0}, kZ, Vector3(0, s58, -c58)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ") on ("
                     << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
        ExpectNear(c.expected, Rotate(Euler(c.euler), c.input));
        ExpectNear(c.expected, Euler(c.euler.x, c.euler.y, c.euler.z) * c.input);
    }
}

TEST(MathEuler, AppliesZThenXThenY) {
    // Worked by hand, one axis at a time: Z90 then X90 then Y90.
    const Quaternion q = Euler(90, 90, 90);
    ExpectNear(kX, Rotate(q, kX));   // X → Y → Z → X
    ExpectNear(kZ, Rotate(q, kY));   // Y → −X → −X → Z
    ExpectNear(-kY, Rotate(q, kZ));  // Z → Z → −Y → −Y

    // Pairs where the other orders give other answers.
    ExpectNear(-kZ, Rotate(Euler(90, 90, 0), kX));  // Y before X would give +Y
    ExpectNear(kY, Rotate(Euler(0, 90, 90), kX));   // Y before Z would give −Z
    ExpectSameRotation(AngleAxis(40, kY) * AngleAxis(25, kX) * AngleAxis(-70, kZ), Euler(25, 40, -70));
}

TEST(MathEuler, AngleAxisNormalisesTheAxis) {
    ExpectSameRotation(AngleAxis(90, kY), AngleAxis(90, Vector3(0, 5, 0)));
    ExpectNear(-kY, Rotate(AngleAxis(90, Vector3(3, 0, 0)), kZ));
    ExpectSameRotation(IdentityRotation(), AngleAxis(90, Vector3(0, 0, 0)));
}

TEST(MathEulerAngles, RoundTripsAnglesInRange) {
    const Vector3 cases[] = {
        {0, 0, 0}, {10, 20, 30}, {-30, -45, -10}, {89, 200, 300}, {-89, 359, 1}, {45, 180, 270}, {0, 0, 180},
    };
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        const Vector3 back = EulerAngles(Euler(angles));
        const Vector3 expected(std::fmod(angles.x + 360.0f, 360.0f), std::fmod(angles.y + 360.0f, 360.0f),
                               std::fmod(angles.z + 360.0f, 360.0f));
        ExpectNear(expected, back, 1e-3f);
        for (float component : {back.x, back.y, back.z}) {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
    }
}

TEST(MathEulerAngles, PicksTheEquivalentWithXInsideTheQuarterTurns) {
    // x = 120 is the same rotation as (60, 180, 180).
    ExpectNear(Vector3(60, 180, 180), EulerAngles(Euler(120, 0, 0)), 1e-3f);
}

TEST(MathEulerAngles, GimbalLockPutsTheTurnOnY) {
    // Looking straight down, y and z turn about the same axis: Y·X90·Z(z) = Y(y − z)·X90.
    const Vector3 angles = EulerAngles(Euler(90, 30, 20));
    ExpectNear(Vector3(90, 10, 0), angles, 1e-3f);
    // Looking straight up, they add.
    ExpectNear(Vector3(270, 50, 0), EulerAngles(Euler(-90, 30, 20)), 1e-3f);
}

TEST(MathEulerAngles, AlwaysRebuildsTheSameRotation) {
    const Vector3 cases[] = {{90, 30, 20},  {89.99f, 10, 70}, {-90, 0, 45},
                             {150, 20, 30}, {200, 300, 100},  {1, 2, 3}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        const Quaternion q = Euler(angles);
        ExpectSameRotation(q, Euler(EulerAngles(q)));
    }
}

TEST(MathLookRotation, PointsForwardAlongTheGivenDirection) {
    struct Case {
        Vector3 forward;
        Quaternion expected;
    };
    const Case cases[] = {
        {kZ, IdentityRotation()},
        {kX, Euler(0, 90, 0)},
        {-kZ, Euler(0, 180, 0)},
        {Vector3(0, -1, 1), Euler(45, 0, 0)},
        {Vector3(-2, 0, 2), Euler(0, -45, 0)},
        {Vector3(1, 1, 0) * 7.0f, Euler(-45, 90, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
        const Quaternion q = LookRotation(c.forward);
        ExpectSameRotation(c.expected, q);
        EXPECT_NEAR(1.0f, glm::length(q), kTolerance);
        // Up stays upright: right is level and up leans towards +Y.
        EXPECT_NEAR(0.0f, Right(q).y, kTolerance);
        EXPECT_GT(Up(q).y, 0.0f);
    }
}

TEST(MathLookRotation, HonoursTheUpHint) {
    const Quaternion q = LookRotation(kZ, kX);
    ExpectNear(kZ, Forward(q));
    ExpectNear(kX, Up(q));
    ExpectSameRotation(Euler(0, 0, -90), q);
    // An up hint that is not square to forward is straightened.
    ExpectNear(kY, Up(LookRotation(kZ, Vector3(0, 1, 1))));
}

TEST(MathLookRotation, DegenerateInputsStillGiveRotations) {
    ExpectSameRotation(IdentityRotation(), LookRotation(Vector3(0, 0, 0)));
    // Forward along up: the shortest tilt from +Z.
    const Quaternion up = LookRotation(kY);
    ExpectNear(kY, Forward(up));
    ExpectNear(-kZ, Up(up));
    const Quaternion down = LookRotation(-kY * 3.0f);
    ExpectNear(-kY, Forward(down));
    ExpectNear(kZ, Up(down));
    // Forward along a sideways up hint.
    const Quaternion back = LookRotation(-kZ, kZ);
    ExpectNear(-kZ, Forward(back));
    EXPECT_NEAR(1.0f, glm::length(back), kTolerance);
}

TEST(MathFromToRotation, TurnsOneDirectionOntoAnother) {
    ExpectSameRotation(Euler(0, 90, 0), FromToRotation(kZ, kX * 2.0f));
    ExpectNear(Vector3(0, 0.6f, 0.8f), Rotate(FromToRotation(kX, Vector3(0, 3, 4)), kX));
    // Opposite horizontal directions turn about the vertical and stay upright.
    ExpectSameRotation(Euler(0, 180, 0), FromToRotation(kZ, -kZ));
    ExpectNear(-kY, Rotate(FromToRotation(kY, -kY), kY));
    ExpectSameRotation(IdentityRotation(), FromToRotation(kY, kY));
}

TEST(MathRotation, InverseUndoesAndAngleMeasures) {
    const Quaternion q = Euler(20, -75, 33);
    ExpectNear(Vector3(1, 2, 3), Rotate(Inverse(q), Rotate(q, Vector3(1, 2, 3))));
    EXPECT_NEAR(90.0f, Angle(IdentityRotation(), Euler(0, 90, 0)), 1e-3f);
    EXPECT_NEAR(0.0f, Angle(q, -q), 1e-3f);
    EXPECT_NEAR(30.0f, Angle(Euler(0, 170, 0), Euler(0, -160, 0)), 1e-3f);
}

TEST(MathBlend, SlerpAndNlerpHitEndpointsAndMidpoint) {
    const Quaternion a = Euler(0, 0, 0);
    const Quaternion b = Euler(0, 90, 0);
    for (auto blend : {&Slerp, &Nlerp}) {
        ExpectSameRotation(a, blend(a, b, 0.0f));
        ExpectSameRotation(b, blend(a, b, 1.0f));
        ExpectSameRotation(Euler(0, 45, 0), blend(a, b, 0.5f));
        // t is clamped.
        ExpectSameRotation(a, blend(a, b, -1.0f));
        ExpectSameRotation(b, blend(a, b, 2.0f));
        // The same rotation written as −b still blends the short way.
        ExpectSameRotation(Euler(0, 45, 0), blend(a, -b, 0.5f));
        // Across the ±180 seam the short way goes through 180, not through 0.
        ExpectSameRotation(Euler(0, 180, 0), blend(Euler(0, 170, 0), Euler(0, -170, 0), 0.5f));
        EXPECT_NEAR(1.0f, glm::length(blend(a, b, 0.3f)), kTolerance);
    }
    // Slerp keeps an even angular pace; Nlerp does not, but stays on the arc.
    EXPECT_NEAR(22.5f, Angle(a, Slerp(a, b, 0.25f)), 1e-3f);
    const Quaternion n = Nlerp(a, b, 0.25f);
    EXPECT_NEAR(0.0f, Forward(n).y, kTolerance);
    // The blended quaternion is 0.75·a + 0.25·b before normalising; its turn is twice its half-angle.
    const float halfTurn =
        std::atan2(0.25f * std::sin(45.0f * Deg2Rad), 0.75f + 0.25f * std::cos(45.0f * Deg2Rad));
    EXPECT_NEAR(2.0f * halfTurn * Rad2Deg, Angle(a, n), 1e-3f);
}

TEST(MathMoveTowards, StepsAndLandsExactly) {
    EXPECT_FLOAT_EQ(0.3f, MoveTowards(0.0f, 1.0f, 0.3f));
    EXPECT_FLOAT_EQ(0.7f, MoveTowards(1.0f, 0.0f, 0.3f));
    EXPECT_EQ(1.0f, MoveTowards(0.9f, 1.0f, 0.3f));
    EXPECT_EQ(-2.0f, MoveTowards(-1.95f, -2.0f, 0.3f));

    ExpectNear(Vector3(0.6f, 0.8f, 0), MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 1.0f));
    const Vector3 target(1, 2, 2);
    EXPECT_EQ(target, MoveTowards(Vector3(0.9f, 1.9f, 2.0f), target, 1.0f));
    EXPECT_EQ(target, MoveTowards(target, target, 0.0f));
    // Repeated small steps arrive on the target itself, not a rounding error away.
    Vector3 position(0, 0, 0);
    int steps = 0;
    while (position != target && steps < 100) {
        position = MoveTowards(position, target, 0.07f);
        ++steps;
    }
    EXPECT_EQ(target, position);
    EXPECT_EQ(43, steps);  // 3 units at 0.07 per step
}

TEST(MathScalars, WrapClampAndEase) {
    EXPECT_FLOAT_EQ(2.0f, Repeat(-1.0f, 3.0f));
    EXPECT_FLOAT_EQ(1.0f, Repeat(7.0f, 3.0f));
    EXPECT_FLOAT_EQ(0.0f, Repeat(6.0f, 3.0f));
    EXPECT_FLOAT_EQ(2.0f, PingPong(4.0f, 3.0f));
    EXPECT_FLOAT_EQ(1.0f, PingPong(7.0f, 3.0f));
    EXPECT_FLOAT_EQ(3.0f, PingPong(3.0f, 3.0f));
    EXPECT_FLOAT_EQ(0.5f, InverseLerp(2.0f, 4.0f, 3.0f));
    EXPECT_FLOAT_EQ(1.0f, InverseLerp(2.0f, 4.0f, 9.0f));
    EXPECT_FLOAT_EQ(0.25f, InverseLerp(4.0f, 2.0f, 3.5f));
    EXPECT_FLOAT_EQ(0.0f, InverseLerp(2.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(0.0f, Clamp01(-0.5f));
    EXPECT_FLOAT_EQ(1.0f, Clamp01(1.5f));
    EXPECT_FLOAT_EQ(5.0f, SmoothStep(0.0f, 10.0f, 0.5f));
    EXPECT_FLOAT_EQ(1.5625f, SmoothStep(0.0f, 10.0f, 0.25f));
    EXPECT_FLOAT_EQ(10.0f, SmoothStep(0.0f, 10.0f, 3.0f));
    EXPECT_FLOAT_EQ(5.0f, Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)));
}

TEST(MathScalars, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-7f));
}

TEST(MathLerp, ClampsUnlessUnclamped) {
    EXPECT_FLOAT_EQ(2.5f, Lerp(0.0f, 10.0f, 0.25f));
    EXPECT_FLOAT_EQ(10.0f, Lerp(0.0f, 10.0f, 1.5f));
    EXPECT_FLOAT_EQ(0.0f, Lerp(0.0f, 10.0f, -1.0f));
    EXPECT_FLOAT_EQ(15.0f, LerpUnclamped(0.0f, 10.0f, 1.5f));
    // The far end is hit exactly, whatever the rounding of b − a would be.
    EXPECT_EQ(0.3f, Lerp(0.1f, 0.3f, 1.0f));
    ExpectNear(Vector3(1, 2, 3), Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 0.5f));
    ExpectNear(Vector3(-2, -4, -6), LerpUnclamped(Vector3(0, 0, 0), Vector3(2, 4, 6), -1.0f));
    const Color mid = Lerp(Rgba(1, 0, 0, 0), Rgba(0, 0, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(0.75f, mid.r);
    EXPECT_FLOAT_EQ(0.25f, mid.b);
    EXPECT_FLOAT_EQ(0.25f, mid.a);
    EXPECT_EQ(Rgba(0, 0, 1, 1), Lerp(Rgba(1, 0, 0, 0), Rgba(0, 0, 1, 1), 4.0f));
}

TEST(MathColor, BuildsFromComponentsAndHex) {
    const Color c = Rgba(0.1f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(1.0f, c.a);
    EXPECT_FLOAT_EQ(0.2f, c.g);
    EXPECT_EQ(Rgba(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f), FromHex(0xFF800040u));
    EXPECT_EQ(Rgba(0, 0, 0, 1), FromHex(0x000000FFu));
}

TEST(MathTRS, TranslatesRotatesAndScalesInThatOrder) {
    const Matrix4 m = TRS(Vector3(1, 2, 3), Euler(0, 90, 0), Vector3(2, 2, 2));
    const Vector4 point = m * Vector4(0, 0, 1, 1);
    ExpectNear(Vector3(3, 2, 3), Vector3(point));
    const Vector4 direction = m * Vector4(0, 1, 0, 0);
    ExpectNear(Vector3(0, 2, 0), Vector3(direction));
}

TEST(MathConstants, ConvertAngles) {
    static_assert(Deg2Rad * Rad2Deg > 0.99999f && Deg2Rad * Rad2Deg < 1.00001f);
    EXPECT_FLOAT_EQ(Pi / 2.0f, 90.0f * Deg2Rad);
    EXPECT_FLOAT_EQ(180.0f, Pi * Rad2Deg);
}

}  // namespace
}  // namespace engine
