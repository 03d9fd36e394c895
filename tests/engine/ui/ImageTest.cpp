/*
 * Checks how much of an image counts as filled, using points in the unit square of its rect with y
 * pointing up. The fill amount is clamped first. Then the image type, method, origin and direction
 * decide which part of the square that amount covers. Each table row builds its own scene, so no
 * setting carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct Bar {
    Scene scene;
    // The scene owns the image, so it has to be declared first and outlive the reference.
    Image& image = scene.CreateObject("bar").AddComponent<Image>();
};

TEST(Image, FillAmountIsClampedToZeroToOne) {
    const struct {
        float set, expected;
    } cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f},
                 {1.0f, 1.0f},   {37.6f / 150.0f, 37.6f / 150.0f},
                 {1.7f, 1.0f},  // earned more than the target: a full bar
                 {-0.3f, 0.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        Bar bar;
        bar.image.SetFillAmount(c.set);
        // Compared exactly: values in range must pass through unchanged. NaN fails every
        // comparison, so a clamp built from plain less-than tests could let it through; here it
        // has to end as 0.
        EXPECT_EQ(bar.image.FillAmount(), c.expected) << c.set;
    }
}

TEST(Image, LinearFillsFromTheirOrigin) {
    const struct {
        Image::FillMethod method;
        int origin;
        Vector2 point;
        bool filled;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, {0.2f, 0.5f}, true},
        {Image::FillMethod::Horizontal, 0, {0.4f, 0.5f}, false},
        {Image::FillMethod::Horizontal, 1, {0.8f, 0.5f}, true},
        {Image::FillMethod::Horizontal, 1, {0.6f, 0.5f}, false},
        {Image::FillMethod::Vertical, 0, {0.5f, 0.2f}, true},
        {Image::FillMethod::Vertical, 0, {0.5f, 0.4f}, false},
        {Image::FillMethod::Vertical, 1, {0.5f, 0.8f}, true},
        {Image::FillMethod::Vertical, 1, {0.5f, 0.6f}, false},
    };
    for (const auto& c : cases) {
        Bar bar;
        bar.image.type = Image::ImageType::Filled;
        bar.image.fillMethod = c.method;
        bar.image.fillOrigin = c.origin;
        // With 0.3 filled, origin 0 covers 0 to 0.3 and origin 1 covers 0.7 to 1. The points at
        // 0.2 and 0.8 are therefore inside, and those at 0.4 and 0.6 outside.
        bar.image.SetFillAmount(0.3f);
        EXPECT_EQ(bar.image.IsPointInFill(c.point), c.filled)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " at " << c.point.x << ","
            << c.point.y;
    }
}

// A point at the given clock angle (12 o'clock = 0°, clockwise) near the rim of the rect.
Vector2 OnDial(float clockDegrees) {
    // Clock angles run clockwise from the top and mathematical ones counter-clockwise from the
    // right, hence 90 minus the angle. Clock 90 becomes 0 radians and gives (0.9, 0.5), the 3
    // o'clock side.
    const float radians = (90.0f - clockDegrees) * Deg2Rad;
    return Vector2(0.5f, 0.5f) + 0.4f * Vector2(std::cos(radians), std::sin(radians));
}

TEST(Image, RadialFillSweepsFromItsOriginInItsDirection) {
    const struct {
        int origin;  // 0 bottom, 1 right, 2 top, 3 left
        bool clockwise;
        float fill;
        float clockDegrees;
        bool filled;
    } cases[] = {
        {2, true, 0.25f, 45.0f, true},  // top, clockwise: a quarter reaches 3 o'clock
        {2, true, 0.25f, 100.0f, false},
        {2, true, 0.25f, 315.0f, false},  // the other side of 12
        {2, false, 0.25f, 315.0f, true},  // counter-clockwise covers 9 to 12
        {2, false, 0.25f, 45.0f, false},
        {0, true, 0.5f, 270.0f, true},  // bottom, clockwise: half covers the left side
        {0, true, 0.5f, 90.0f, false},
        {1, true, 0.25f, 135.0f, true},  // right, clockwise: from 3 down to 6
        {3, true, 0.25f, 315.0f, true},  // left, clockwise: from 9 up to 12
        {3, true, 0.25f, 200.0f, false},
        {2, true, 0.0f, 1.0f, false},   // empty shows nothing
        {2, true, 1.0f, 359.0f, true},  // full shows everything
    };
    for (const auto& c : cases) {
        Bar bar;
        bar.image.type = Image::ImageType::Filled;
        bar.image.fillMethod = Image::FillMethod::Radial360;
        bar.image.fillOrigin = c.origin;
        bar.image.fillClockwise = c.clockwise;
        // The fill is a share of the full turn, so 0.25 sweeps 90 degrees. Clockwise from the
        // right that is clock 90 to 180, which holds 135; clockwise from the left it is 270 to
        // 360, which holds 315 but not 200.
        bar.image.SetFillAmount(c.fill);
        EXPECT_EQ(bar.image.IsPointInFill(OnDial(c.clockDegrees)), c.filled)
            << "origin " << c.origin << (c.clockwise ? " cw" : " ccw") << " fill " << c.fill << " at "
            << c.clockDegrees << "°";
    }
}

TEST(Image, SimpleImageIsFilledInsideItsRectOnly) {
    Bar bar;
    bar.image.SetFillAmount(0.0f);  // ignored by a simple image
    EXPECT_TRUE(bar.image.IsPointInFill({0.9f, 0.1f}));
    EXPECT_FALSE(bar.image.IsPointInFill({1.1f, 0.5f}));
    bar.image.type = Image::ImageType::Filled;
    bar.image.SetFillAmount(1.0f);
    // Even a full image ends at its rect, so a point left of it is not filled.
    EXPECT_FALSE(bar.image.IsPointInFill({-0.1f, 0.5f}));
}

}  // namespace
}  // namespace engine
