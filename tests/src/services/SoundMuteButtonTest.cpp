// The sound switch in the settings popup goes through the sound service: off silences
// everything that plays, music included; on starts the menu music, whatever played before.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "src/services/SoundMuteButton.h"
#include "tests/src/services/AudioTestWorld.h"

namespace Brimvale {
namespace {

using testing_audio::Entry;

class SoundMuteButtonTest : public testing_audio::AudioTestWorld {};

TEST_F(SoundMuteButtonTest, OffStopsEverythingAndOnResumesTheTuneThatShouldPlay) {
    LoadTable({Entry("BackgroundMusic", 2.0f, true), Entry("BG", 2.0f, true), Entry("Coin", 1.0f)});
    SoundManager& service = StartSoundService();
    service.PlayMusic("BG");
    service.PlaySound("Coin", 1.0f);

    engine::GameObject& popup = scene.CreateObject("SoundSwitch");
    auto& muted = scene.CreateObject("Muted", &popup.transform());
    auto& unmuted = scene.CreateObject("Unmuted", &popup.transform());
    auto& knob = scene.CreateObject("Knob", &popup.transform());
    auto& offAt = scene.CreateObject("Off", &popup.transform());
    auto& onAt = scene.CreateObject("On", &popup.transform());
    auto& fill = scene.CreateObject("Fill", &popup.transform()).AddComponent<engine::Image>();
    // Wired before the switch wakes up, as a template would have it.
    popup.SetActive(false);
    auto& button = popup.AddComponent<engine::Button>();
    auto& sound = popup.AddComponent<SoundMuteButton>();
    sound.muted = muted;
    sound.unmuted = unmuted;
    sound.toggle = knob.transform();
    sound.toggleOffPosition = offAt.transform();
    sound.toggleOnPosition = onAt.transform();
    sound.fillBar = fill;
    popup.SetActive(true);

    audio.ClearCalls();
    button.onClick.Raise();
    EXPECT_FALSE(SoundManager::SoundEnabled());
    EXPECT_EQ(audio.PlayingCount(), 0u);
    EXPECT_TRUE(Plays().empty());

    button.onClick.Raise();
    EXPECT_TRUE(SoundManager::SoundEnabled());
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "BG") << "the level's tune, not the one the service started with";
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 1);
}

}  // namespace
}  // namespace Brimvale
