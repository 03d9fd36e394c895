// Click feedback: a press sounds "UIClick" and vibrates lightly, each only while its switch
// is on; destroying the component clears the button's listeners.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "src/services/ButtonClick.h"
#include "src/services/HapticManager.h"
#include "tests/common/ExpectedLog.h"
#include "tests/src/services/AudioTestWorld.h"

namespace Brimvale {
namespace {

using GameAssets::Scripts::HapticManager;
using testing_audio::Entry;

class ButtonClickTest : public testing_audio::AudioTestWorld {
protected:
    void SetUp() override {
        // The 0.6 here is the volume the press test expects the click to play at. Coin is a second
        // sound, so a wrong pick would show up in the clip name.
        LoadTable({Entry("UIClick", 0.1f, false, 0.6f), Entry("Coin", 0.3f)});
        scene.CreateObject("Haptics").AddComponent<HapticManager>();
        service = &StartSoundService();
    }

    engine::Button& ClickableButton() {
        engine::GameObject& object = scene.CreateObject("Play");
        auto& button = object.AddComponent<engine::Button>();
        object.AddComponent<ButtonClick>();
        // The component's listener has to be on the button before a test uses it: the destroy test
        // adds one of its own and then expects two.
        Frames(1);
        return button;
    }

    SoundManager* service = nullptr;
};

TEST_F(ButtonClickTest, APressSoundsTheClickAndVibratesLightlyWhileEachSwitchIsOn) {
    engine::Button& button = ClickableButton();
    // The first pair is written out so that the list has an element type, which lets the others be
    // bare braces. All four combinations run on the same button, so the records are cleared after
    // the switches are set and before each press.
    for (const auto& [soundOn, hapticsOn] :
         {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
        SoundManager::SetSoundEnabled(soundOn);
        HapticManager::UpdateHaptic(hapticsOn);
        audio.ClearCalls();
        haptics.Clear();
        button.onClick.Raise();
        const auto plays = Plays();
        // An assertion rather than an expectation, because plays[0] is read next and would not
        // exist after a missed sound.
        ASSERT_EQ(plays.size(), soundOn ? 1u : 0u) << soundOn << hapticsOn;
        if (soundOn) {
            EXPECT_EQ(plays[0].clip, "UIClick");
            EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
            EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
        }
        ASSERT_EQ(haptics.Events().size(), hapticsOn ? 1u : 0u) << soundOn << hapticsOn;
        if (hapticsOn) {
            EXPECT_EQ(haptics.Events()[0].preset, engine::HapticPreset::LightImpact);
        }
    }
}

TEST_F(ButtonClickTest, DestroyingItRemovesEveryClickListenerOfItsButton) {
    engine::Button& button = ClickableButton();
    int others = 0;
    button.onClick.Add([&others] { ++others; });
    ASSERT_EQ(button.onClick.ListenerCount(), 2u);
    // The component goes and the button's object stays, so its listener list can still be counted
    // and raised.
    scene.Destroy(*button.GetComponent<ButtonClick>());
    Frames(1);
    EXPECT_EQ(button.onClick.ListenerCount(), 0u) << "listeners other code added go too";
    audio.ClearCalls();
    button.onClick.Raise();
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(others, 0);
}

TEST_F(ButtonClickTest, WithoutAButtonItSaysSo) {
    testing_support::ExpectedLog log;
    scene.CreateObject("Label").AddComponent<ButtonClick>();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ButtonClick on 'Label' has no Button on its object"));
}

}  // namespace
}  // namespace Brimvale
