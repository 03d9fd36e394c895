// Mixer groups: volumes multiply down the chain and a mute anywhere above silences.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {
namespace {

TEST(AudioMixerGroup, VolumeIsTheProductUpTheChain) {
    AudioMixerGroup master("Master", nullptr);
    AudioMixerGroup sfx("SFX", &master);
    AudioMixerGroup ui("UI", &sfx);
    master.SetVolume(0.5f);
    sfx.SetVolume(0.8f);
    ui.SetVolume(0.5f);
    // All three volumes multiply: 0.5 * 0.8 * 0.5 = 0.2. For sfx only its own and the master's
    // count, 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(ui.EffectiveVolume(), 0.2f);
    EXPECT_FLOAT_EQ(sfx.EffectiveVolume(), 0.4f);
    EXPECT_EQ(ui.Parent(), &sfx);

    // Muting must leave the stored volume of sfx alone, or 0.2 could not come back after unmuting.
    sfx.SetMuted(true);
    EXPECT_EQ(ui.EffectiveVolume(), 0.0f) << "muting a parent silences its children";
    EXPECT_FLOAT_EQ(master.EffectiveVolume(), 0.5f) << "but not its own parent";
    sfx.SetMuted(false);
    EXPECT_FLOAT_EQ(ui.EffectiveVolume(), 0.2f) << "unmuting restores the volume";
}

TEST(AudioMixerGroup, VolumeIsClampedToUnitRange) {
    AudioMixerGroup group("Music", nullptr);
    // One value above the range, one below and one inside, which has to pass through unchanged.
    for (auto [set, expected] : {std::pair{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}}) {
        group.SetVolume(set);
        EXPECT_EQ(group.Volume(), expected) << set;
    }
}

}  // namespace
}  // namespace engine
