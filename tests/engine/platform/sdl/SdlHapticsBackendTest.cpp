/*
 * Checks the strength and length of the rumble chosen for each haptic preset, and how the backend
 * behaves with no device to play on. The preset values come from a static function, so those
 * checks need no hardware.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlHapticsBackend.h"

namespace engine {
namespace {

// The three impacts must rise strictly in both strength and length, so two presets with equal
// values would fail.
TEST(SdlHapticsBackend, PresetsGrowFromLightToHeavy) {
    const auto light = SdlHapticsBackend::RumbleFor(HapticPreset::LightImpact);
    const auto medium = SdlHapticsBackend::RumbleFor(HapticPreset::MediumImpact);
    const auto heavy = SdlHapticsBackend::RumbleFor(HapticPreset::HeavyImpact);
    EXPECT_LT(light.strength, medium.strength);
    EXPECT_LT(medium.strength, heavy.strength);
    EXPECT_LT(light.milliseconds, medium.milliseconds);
    EXPECT_LT(medium.milliseconds, heavy.milliseconds);
    // Outcomes are told apart by length: failure is the longest buzz of all.
    const auto success = SdlHapticsBackend::RumbleFor(HapticPreset::Success);
    const auto failure = SdlHapticsBackend::RumbleFor(HapticPreset::Failure);
    EXPECT_GT(failure.milliseconds, success.milliseconds);
    EXPECT_GT(failure.milliseconds, heavy.milliseconds);
    // Strength must be above 0 and at most 1, for these five presets.
    for (HapticPreset p : {HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact,
                           HapticPreset::Success, HapticPreset::Failure}) {
        const auto r = SdlHapticsBackend::RumbleFor(p);
        EXPECT_GT(r.strength, 0.0f);
        EXPECT_LE(r.strength, 1.0f);
        EXPECT_LE(r.milliseconds, 200u);  // short: a tap, not a drone
    }
}

TEST(SdlHapticsBackend, WithoutADeviceItIsSilentAndSaysSo) {
    SdlHapticsBackend haptics;
    // The rest holds only without a device, so a machine that has one skips it.
    if (haptics.IsSupported()) GTEST_SKIP() << "this machine has a rumble device";
    haptics.Play(HapticPreset::HeavyImpact);  // nothing to play on: nothing happens
    haptics.Update(0.016f);
    EXPECT_FALSE(haptics.IsSupported());
}

}  // namespace
}  // namespace engine
