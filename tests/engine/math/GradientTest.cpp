/*
 * Pins how a gradient turns a time into a colour from two separate key lists, one for colour and
 * one for alpha. Each list is searched on its own, so the key times need not match, and an empty
 * list falls back to white or to full opacity. The mode decides whether neighbouring keys are
 * blended or one key is taken whole. Keys may arrive in any order and are kept sorted by time.
 */
#include <gtest/gtest.h>

#include "engine/math/Gradient.h"

namespace engine {
namespace {

// Compares channel by channel with a small float tolerance, and the label tells which channel is
// off.
void ExpectColor(Color expected, Color actual) {
    EXPECT_FLOAT_EQ(expected.r, actual.r) << "r";
    EXPECT_FLOAT_EQ(expected.g, actual.g) << "g";
    EXPECT_FLOAT_EQ(expected.b, actual.b) << "b";
    EXPECT_FLOAT_EQ(expected.a, actual.a) << "a";
}

const Color kRed = Rgba(1, 0, 0);
const Color kGreen = Rgba(0, 1, 0);
const Color kBlue = Rgba(0, 0, 1);

TEST(Gradient, WithoutKeysIsOpaqueWhite) {
    const Gradient none;
    ExpectColor(Rgba(1, 1, 1, 1), none.Evaluate(0.5f));
    // Either kind of key alone leaves the other channel at its default.
    const Gradient colourOnly({{kRed, 0.0f}}, {});
    ExpectColor(Rgba(1, 0, 0, 1), colourOnly.Evaluate(0.5f));
    const Gradient alphaOnly({}, {{0.25f, 0.0f}});
    ExpectColor(Rgba(1, 1, 1, 0.25f), alphaOnly.Evaluate(0.5f));
}

TEST(Gradient, BlendsColourAndAlphaIndependently) {
    // Alpha finishes at 0.5 while colour runs on to 1. At 0.25 the colour is a quarter of the way
    // to blue but alpha is already halfway, 0.5; after 0.5 alpha stays at 0.
    const Gradient gradient({{kRed, 0.0f}, {kBlue, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    struct Case {
        float time;
        Color expected;
    };
    const Case cases[] = {
        {0.0f, Rgba(1, 0, 0, 1)},       {0.25f, Rgba(0.75f, 0, 0.25f, 0.5f)},
        {0.5f, Rgba(0.5f, 0, 0.5f, 0)}, {0.75f, Rgba(0.25f, 0, 0.75f, 0)},
        {1.0f, Rgba(0, 0, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.time);
        ExpectColor(c.expected, gradient.Evaluate(c.time));
    }
}

TEST(Gradient, ClampsOutsideItsKeys) {
    const Gradient gradient({{kRed, 0.2f}, {kGreen, 0.8f}}, {{0.5f, 0.3f}, {1.0f, 0.6f}});
    ExpectColor(Rgba(1, 0, 0, 0.5f), gradient.Evaluate(0.0f));
    ExpectColor(Rgba(1, 0, 0, 0.5f), gradient.Evaluate(-3.0f));
    ExpectColor(Rgba(0, 1, 0, 1), gradient.Evaluate(1.0f));
    // Colour is (0.5 - 0.2) / 0.6 = half way, and alpha is (0.5 - 0.3) / 0.3 = two thirds of the
    // way from 0.5 to 1, which is 5/6.
    ExpectColor(Rgba(0.5f, 0.5f, 0, 5.0f / 6.0f), gradient.Evaluate(0.5f));
}

TEST(Gradient, FixedTakesTheKeyAtOrAfterTime) {
    const Gradient gradient({{kRed, 0.3f}, {kGreen, 0.6f}, {kBlue, 1.0f}}, {{0.2f, 0.5f}, {0.9f, 1.0f}},
                            GradientMode::Fixed);
    struct Case {
        float time;
        Color expected;
    };
    // A key covers the times up to and including its own, so 0.3 is still red and 0.31 is green.
    // Past the last key that key holds, as at 1.5. Alpha switches at 0.5, apart from the colour
    // steps.
    const Case cases[] = {
        {0.0f, Rgba(1, 0, 0, 0.2f)},  {0.3f, Rgba(1, 0, 0, 0.2f)},  {0.31f, Rgba(0, 1, 0, 0.2f)},
        {0.5f, Rgba(0, 1, 0, 0.2f)},  {0.51f, Rgba(0, 1, 0, 0.9f)}, {0.6f, Rgba(0, 1, 0, 0.9f)},
        {0.99f, Rgba(0, 0, 1, 0.9f)}, {1.5f, Rgba(0, 0, 1, 0.9f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.time);
        ExpectColor(c.expected, gradient.Evaluate(c.time));
    }
}

TEST(Gradient, SortsKeysAndIgnoresColourKeyAlpha) {
    Gradient gradient;
    // Both lists come in latest first. The red key's own alpha of 0 must not leak in: at 0.25
    // alpha is 0.75, from the alpha keys alone.
    gradient.SetKeys({{kBlue, 1.0f}, {Rgba(1, 0, 0, 0.0f), 0.0f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_EQ(0.0f, gradient.ColorKeys().front().time);
    EXPECT_EQ(0.0f, gradient.AlphaKeys().front().time);
    ExpectColor(Rgba(0.75f, 0, 0.25f, 0.75f), gradient.Evaluate(0.25f));

    // Changing the mode keeps the keys. The next key after 0.25 is at 1 in both lists, hence blue
    // with alpha 0.
    gradient.SetMode(GradientMode::Fixed);
    EXPECT_EQ(GradientMode::Fixed, gradient.Mode());
    ExpectColor(Rgba(0, 0, 1, 0), gradient.Evaluate(0.25f));
}

}  // namespace
}  // namespace engine
