/*
 * Pins how a curve of keyframes is built, ordered and sampled. A key is written as time, value,
 * incoming tangent, outgoing tangent, and leaving out the tangents makes it flat. Evaluate finds
 * the two keys around a time and blends them with a cubic Hermite, while times outside the keys
 * hold the nearest end value. The expected numbers are worked by hand, so a change to the key
 * layout, the tangent scaling or the sort order shows up as a wrong sample.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteWithOutTangentLeftAndInTangentRight) {
    // The tangents that must not be used are wild, so swapping them shows.
    const AnimationCurve curve{{0.0f, 1.0f, 100.0f, 2.0f}, {2.0f, 3.0f, -1.0f, -100.0f}};
    // Hand-worked with s = t / 2, segment length 2:
    // h00·1 + h10·2·2 + h01·3 + h11·2·(−1).
    struct Case {
        float time;
        float expected;
    };
    // At t = 1, s is 0.5 and the weights are 0.5, 0.125, 0.5 and -0.125, so the sum is 0.5 + 0.5 +
    // 1.5 + 0.25 = 2.75.
    const Case cases[] = {
        {0.0f, 1.0f}, {0.5f, 1.96875f}, {1.0f, 2.75f}, {1.5f, 3.15625f}, {2.0f, 3.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, curve.Evaluate(c.time)) << "t = " << c.time;
    }
}

TEST(AnimationCurve, ScalesTangentsBySegmentLength) {
    // Same shape as above, stretched to a segment of length 4 and moved to t = 10: slopes halve.
    const AnimationCurve curve{{10.0f, 1.0f, 0.0f, 1.0f}, {14.0f, 3.0f, -0.5f, 0.0f}};
    // Time 11 is a quarter of the way in, as 0.5 was above. Slope times length is also unchanged,
    // 1·4 = 2·2 and -0.5·4 = -1·2, so the values must match.
    EXPECT_FLOAT_EQ(1.96875f, curve.Evaluate(11.0f));
    EXPECT_FLOAT_EQ(2.75f, curve.Evaluate(12.0f));
    EXPECT_FLOAT_EQ(3.15625f, curve.Evaluate(13.0f));
}

TEST(AnimationCurve, UsesTheSegmentAroundTheTime) {
    const AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 10.0f}, {3.0f, -10.0f}};
    EXPECT_FLOAT_EQ(5.0f, curve.Evaluate(0.5f));
    // A time exactly on a middle key gives that key's value, whichever of the two segments is
    // used.
    EXPECT_FLOAT_EQ(10.0f, curve.Evaluate(1.0f));
    EXPECT_FLOAT_EQ(0.0f, curve.Evaluate(2.0f));
    // Flat tangents: a quarter of the way in is h01(0.25) = 0.15625 of the rise.
    EXPECT_FLOAT_EQ(10.0f - 20.0f * 0.15625f, curve.Evaluate(1.5f));
}

TEST(AnimationCurve, ClampsOutsideItsKeys) {
    // The slopes of 5 make extrapolation visible: carrying on in a straight line would give about
    // 6.005 at 2.001 instead of 6.
    const AnimationCurve curve{{1.0f, 4.0f, 5.0f, 5.0f}, {2.0f, 6.0f, 5.0f, 5.0f}};
    EXPECT_EQ(4.0f, curve.Evaluate(-10.0f));
    EXPECT_EQ(4.0f, curve.Evaluate(0.999f));
    EXPECT_EQ(6.0f, curve.Evaluate(2.001f));
    EXPECT_EQ(6.0f, curve.Evaluate(1e9f));
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(0.0f, AnimationCurve().Evaluate(0.5f));
    const AnimationCurve single{{3.0f, 7.5f, 1.0f, 1.0f}};
    // One key has no segment, so its value holds at each time and its tangents play no part.
    for (float t : {-1.0f, 3.0f, 10.0f}) EXPECT_EQ(7.5f, single.Evaluate(t));
}

TEST(AnimationCurve, LinearIsExactlyLinear) {
    // Arguments run start time, start value, end time, end value, so the slope is (8 - 2) / (3 -
    // 1) = 3, which both facing tangents must carry.
    const AnimationCurve curve = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 8.0f);
    EXPECT_EQ(2.0f, curve.Evaluate(1.0f));
    EXPECT_EQ(8.0f, curve.Evaluate(3.0f));
    for (int i = 0; i <= 40; ++i) {
        const float t = 1.0f + 0.05f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(2.0f + 3.0f * (t - 1.0f), curve.Evaluate(t)) << "t = " << t;
    }
    // Must hold before the keys are indexed below, so it ends the test on failure.
    ASSERT_EQ(2u, curve.Keys().size());
    EXPECT_EQ(3.0f, curve.Keys()[0].outTangent);
    EXPECT_EQ(3.0f, curve.Keys()[1].inTangent);
}

TEST(AnimationCurve, EaseInOutAndConstant) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(0.5f, ease.Evaluate(1.0f));
    EXPECT_FLOAT_EQ(0.15625f, ease.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(0.84375f, ease.Evaluate(1.5f));
    // Starts at rest: the first step moves far less than a linear one would.
    EXPECT_LT(ease.Evaluate(0.02f), 0.01f * 0.5f);

    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 4.0f);
    for (float t : {-1.0f, 0.0f, 0.3f, 0.9f, 5.0f}) EXPECT_EQ(4.0f, constant.Evaluate(t));
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed. The second key goes in front of the first,
    // and the third goes between them at index 1.
    EXPECT_EQ(0, curve.AddKey(2.0f, 20.0f));
    EXPECT_EQ(0, curve.AddKey(0.0f, 0.0f));
    EXPECT_EQ(1, curve.AddKey(Keyframe{1.0f, 10.0f, 0.0f, 0.0f}));
    ASSERT_EQ(3u, curve.Keys().size());
    EXPECT_EQ(0.0f, curve.Keys()[0].time);
    EXPECT_EQ(1.0f, curve.Keys()[1].time);
    EXPECT_EQ(2.0f, curve.Keys()[2].time);
    EXPECT_FLOAT_EQ(10.0f, curve.Evaluate(1.0f));

    // The constructor has to sort as well; halfway between the values 0 and 20 is 10.
    const AnimationCurve unordered{{2.0f, 20.0f}, {0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(10.0f, unordered.Evaluate(1.0f));
}

TEST(AnimationCurve, KeysAtOneTimeMakeAJump) {
    AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    // The new key goes behind the one already at time 1, giving values 0, 1, 5, 1. The segment on
    // the left still ends at 1, the one on the right starts at 5, and time 1 itself takes the
    // later key.
    EXPECT_EQ(2, curve.AddKey(1.0f, 5.0f));
    EXPECT_FLOAT_EQ(5.0f, curve.Evaluate(1.0f));
    EXPECT_FLOAT_EQ(0.5f, curve.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(3.0f, curve.Evaluate(1.5f));
}

}  // namespace
}  // namespace engine
