/*
 * Plays five haptic presets into a recorder limited to three events, and checks that the last
 * three stay with their times while the count still reaches five.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingHapticsBackend.h"

namespace engine {
namespace {

// A headless run of thousands of levels buzzes without end; the recorder keeps only the latest.
TEST(RecordingHapticsBackend, KeepsTheLatestEventsAndCountsThemAll) {
    RecordingHapticsBackend haptics(3);
    const HapticPreset presets[] = {HapticPreset::LightImpact, HapticPreset::MediumImpact,
                                    HapticPreset::HeavyImpact, HapticPreset::Success, HapticPreset::Failure};
    for (const HapticPreset preset : presets) {
        haptics.Play(preset);
        haptics.Update(0.5f);
    }
    ASSERT_EQ(haptics.Events().size(), 3u);
    // Each play is followed by half a second, so the five events fall at 0, 0.5, 1.0, 1.5 and 2.0
    // s. The oldest one kept is the third, at 1.0.
    EXPECT_EQ(haptics.Events().front(), (HapticEvent{HapticPreset::HeavyImpact, 1.0}));
    EXPECT_EQ(haptics.Events().back(), (HapticEvent{HapticPreset::Failure, 2.0}));
    EXPECT_EQ(haptics.EventCount(), 5u);
    haptics.Clear();
    EXPECT_EQ(haptics.EventCount(), 0u);
    EXPECT_EQ(RecordingHapticsBackend(0).Events().size(), 0u);
    RecordingHapticsBackend one(0);
    one.Play(HapticPreset::Success);
    one.Play(HapticPreset::Failure);
    EXPECT_EQ(one.Events().size(), 1u) << "0 is taken as 1";
}

}  // namespace
}  // namespace engine
