// The haptics service: which device preset each type plays, and the switch that silences it.
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/services/HapticManager.h"
#include "tests/src/services/AudioTestWorld.h"

namespace GameAssets::Scripts {
namespace {

using engine::HapticPreset;

class HapticManagerTest : public Brimvale::testing_audio::AudioTestWorld {
protected:
    // Initialised after the base class, so the scene already exists when the service is added to
    // it.
    HapticManager& service = scene.CreateObject("Haptics").AddComponent<HapticManager>();
};

TEST_F(HapticManagerTest, EachTypePlaysItsPresetWhileHapticsAreOn) {
    // The last case casts 7, which is none of the named types used here, and expects the light
    // preset as the fallback.
    const struct {
        HapticType type;
        HapticPreset preset;
    } cases[] = {{HapticType::Light, HapticPreset::LightImpact},
                 {HapticType::Medium, HapticPreset::MediumImpact},
                 {HapticType::Heavy, HapticPreset::HeavyImpact},
                 {HapticType::Success, HapticPreset::Success},
                 {HapticType::Failure, HapticPreset::Failure},
                 {static_cast<HapticType>(7), HapticPreset::LightImpact}};
    for (const auto& c : cases) {
        haptics.Clear();
        service.HapticFeedback(c.type);
        ASSERT_EQ(haptics.Events().size(), 1u) << static_cast<int>(c.type);
        EXPECT_EQ(haptics.Events()[0].preset, c.preset) << static_cast<int>(c.type);
    }
}

TEST_F(HapticManagerTest, WithHapticsOffFeedbackDoesNothing) {
    HapticManager::UpdateHaptic(false);
    // The -1 passed as default tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Brimvale::SaveKeys::HapticStatus, -1), 0);
    service.HapticFeedback(HapticType::Success);
    service.HapticFeedback(HapticType::Light);
    EXPECT_TRUE(haptics.Events().empty());

    // Switching on again must play nothing for the two calls made while off: the single event
    // counted below belongs to the call after it.
    HapticManager::UpdateHaptic(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Brimvale::SaveKeys::HapticStatus, -1), 1);
    service.HapticFeedback(HapticType::Success);
    ASSERT_EQ(haptics.Events().size(), 1u);
    EXPECT_EQ(haptics.Events()[0].preset, HapticPreset::Success);
}

TEST_F(HapticManagerTest, TheSwitchIsOnByDefaultAndOnlyOneMeansOn) {
    // Read before the test stores a value, so this is the default.
    EXPECT_TRUE(HapticManager::HapticEnabled());
    // The stored number has to equal 1; being non-zero is not enough, so 2 and -1 both count as
    // off.
    for (const auto& [stored, on] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        engine::PlayerPrefs::SetInt(Brimvale::SaveKeys::HapticStatus, stored);
        EXPECT_EQ(HapticManager::HapticEnabled(), on) << stored;
    }
}

}  // namespace
}  // namespace GameAssets::Scripts
