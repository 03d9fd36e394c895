/*
 * Checks easing curves against one shared table, in which a row pairs an ease with its name and
 * its expected values at three points. The tests walk that table to compare curve values, end
 * points and the lookup between ease and name in both directions. A new row is thus covered by
 * those tests at once, while names that must not resolve are listed apart.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    std::string_view name;
    float quarter;
    float half;
    float threeQuarters;
};

// Values of the classic (t, b, c, d) formulas with b = 0, c = 1, d = 1, worked out apart
// from the engine's code. Quarter points tell an in-out from its halves swapped.
constexpr EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
    {Ease::InSine, "InSine", 0.0761204675f, 0.292893219f, 0.617316568f},
    {Ease::OutSine, "OutSine", 0.382683432f, 0.707106781f, 0.923879533f},
    {Ease::InOutSine, "InOutSine", 0.146446609f, 0.5f, 0.853553391f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f, 0.31640625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f, 0.99609375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f, 0.237304688f},
    {Ease::OutQuint, "OutQuint", 0.762695312f, 0.96875f, 0.999023438f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, "InExpo", 0.00552427173f, 0.03125f, 0.176776695f},
    {Ease::OutExpo, "OutExpo", 0.823223305f, 0.96875f, 0.994475728f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, "InCirc", 0.0317541634f, 0.133974596f, 0.338562172f},
    {Ease::OutCirc, "OutCirc", 0.661437828f, 0.866025404f, 0.968245837f},
    {Ease::InOutCirc, "InOutCirc", 0.0669872981f, 0.5f, 0.933012702f},
    {Ease::InElastic, "InElastic", -0.00552427173f, -0.015625f, 0.0883883476f},
    {Ease::OutElastic, "OutElastic", 0.911611652f, 1.015625f, 1.00552427f},
    {Ease::InOutElastic, "InOutElastic", 0.0119694444f, 0.5f, 0.988030556f},
    {Ease::InBack, "InBack", -0.0641365625f, -0.0876975f, 0.182590312f},
    {Ease::OutBack, "OutBack", 0.817409688f, 1.0876975f, 1.06413656f},
    {Ease::InOutBack, "InOutBack", -0.0996818437f, 0.5f, 1.09968184f},
    {Ease::InBounce, "InBounce", 0.02734375f, 0.234375f, 0.52734375f},
    {Ease::OutBounce, "OutBounce", 0.47265625f, 0.765625f, 0.97265625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f, 0.8828125f},
};

// InOutQuad gives 2 × 0.25² = 0.125 at a quarter, whereas with its halves swapped it would give
// 0.375, and both pass through 0.5 in the middle.
TEST(Ease, MatchesTheClassicFormulas) {
    for (const auto& c : kCases) {
        EXPECT_NEAR(c.quarter, Evaluate(c.ease, 0.25f), 1e-6f) << c.name;
        EXPECT_NEAR(c.half, Evaluate(c.ease, 0.5f), 1e-6f) << c.name;
        EXPECT_NEAR(c.threeQuarters, Evaluate(c.ease, 0.75f), 1e-6f) << c.name;
    }
}

// Compared without tolerance, so that a tween can end on its target and not a rounding error away.
// The clamp concerns times outside the range: inside it a curve may still leave 0 to 1, as OutBack
// does with 1.0877 at a half.
TEST(Ease, StartsAtExactlyZeroAndEndsAtExactlyOneClampingOutsideTheRange) {
    for (const auto& c : kCases) {
        EXPECT_EQ(0.0f, Evaluate(c.ease, 0.0f)) << c.name;
        EXPECT_EQ(1.0f, Evaluate(c.ease, 1.0f)) << c.name;
        EXPECT_EQ(0.0f, Evaluate(c.ease, -0.5f)) << c.name;
        EXPECT_EQ(1.0f, Evaluate(c.ease, 1.5f)) << c.name;
    }
}

TEST(Ease, NamesRoundTripForEveryEase) {
    for (const auto& c : kCases) {
        EXPECT_EQ(c.ease, EaseFromName(c.name)) << c.name;
        EXPECT_EQ(c.name, EaseName(c.ease));
    }
}

TEST(Ease, UnknownNamesFindNothing) {
    // The match is on the whole name, with case and spaces counting: a trailing space, a bare
    // family name or an extra digit is enough to fail.
    for (std::string_view name : {"", "outback", "OutBack ", "Back", "InOutBounce2"})
        EXPECT_EQ(std::nullopt, EaseFromName(name)) << "'" << name << "'";
}

}  // namespace
}  // namespace engine
