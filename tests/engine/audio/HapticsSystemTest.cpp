// The scene's haptics service: presets reach the backend in order, stamped with frame time.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/HapticsSystem.h"
#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(HapticsSystem, RecordsPresetsInOrderWithTheirTime) {
    Scene scene;
    HapticsSystem& haptics = scene.System<HapticsSystem>();
    auto& backend = dynamic_cast<RecordingHapticsBackend&>(haptics.Backend());
    EXPECT_TRUE(haptics.IsSupported());

    haptics.Play(HapticPreset::LightImpact);
    haptics.Play(HapticPreset::Success);
    // Thirty steps of 1/60 second put half a second between the first two presets and the last
    // three.
    for (int i = 0; i < 30; ++i) scene.Step(kFrame);
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.Play(HapticPreset::Failure);
    haptics.Play(HapticPreset::MediumImpact);

    const auto& events = backend.Events();
    ASSERT_EQ(events.size(), 5u);
    const HapticPreset expected[] = {HapticPreset::LightImpact, HapticPreset::Success,
                                     HapticPreset::HeavyImpact, HapticPreset::Failure,
                                     HapticPreset::MediumImpact};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].preset, expected[i]) << i;
        // The first two were played before any step and carry time 0, the others 0.5. The
        // tolerance covers rounding in the summed frame times.
        EXPECT_NEAR(events[i].time, i < 2 ? 0.0 : 0.5, 1e-6) << i;
    }
}

TEST(HapticsSystem, ANewBackendReceivesWhatFollows) {
    Scene scene;
    HapticsSystem& haptics = scene.System<HapticsSystem>();
    // Goes to the default backend. It must not show up in the new one, which receives only what is
    // played after the swap.
    haptics.Play(HapticPreset::LightImpact);

    auto replacement = std::make_unique<RecordingHapticsBackend>();
    // Taken before the move, since the system owns the backend from then on and the test still
    // needs to read its events.
    RecordingHapticsBackend& fresh = *replacement;
    haptics.SetBackend(std::move(replacement));
    haptics.Play(HapticPreset::Success);
    // No step has run, so the time is exactly zero and the events can be compared without a
    // tolerance.
    EXPECT_EQ(fresh.Events(), (std::deque<HapticEvent>{{HapticPreset::Success, 0.0}}));
    EXPECT_THROW(haptics.SetBackend(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
