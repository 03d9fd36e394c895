// The settings popup on the real level canvas: it pauses the café while open, Continue
// resumes, Restart refunds this attempt's board spending and starts the level again, and
// its switches turn sound (music included) and vibration off and on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/store/PlayerPrefs.h"
#include "src/game/level/Level.h"
#include "src/services/SoundManager.h"
#include "src/ui/ButtonFeedback.h"
#include "src/ui/FullscreenButton.h"
#include "src/ui/SettingsPopup.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Drives the settings popup with real taps and key presses, then reads the effect from the level,
// the saved preferences, the sound manager and the screen system. A tap on a popup button starts a
// punch animation and its action follows later, so tests call AfterThePunch before they look for
// the result. The sound and vibration switches act at once and are checked straight after the tap.
// Level time stops while the popup is open, yet the popup's own animations must go on.
struct SettingsPopupTest : HudWorld {
    SettingsPopup& Popup() { return *Canvas().settingsPanel->GetComponent<SettingsPopup>(); }
    engine::Button& ButtonOf(const engine::Ref<engine::GameObject>& object) {
        return *object->GetComponent<engine::Button>();
    }
    // Builds the path from the row's name: "SoundRow" gives "Card/SoundRow/Switch" below the
    // popup. Renaming one of these objects in the content breaks the lookup.
    engine::Button& Switch(const char* row) {
        return *Popup()
                    .gameObject()
                    .transform()
                    .Find(std::string("Card/") + row + "/Switch")
                    ->gameObject()
                    .GetComponent<engine::Button>();
    }
    // A failed ASSERT leaves this helper but not the calling test, which then runs on with the
    // popup closed.
    void Open() {
        Tap(*Canvas().inGamePanel->settingsButton);
        ASSERT_TRUE(Shown(Popup()));
    }
    // The press feedback's punch, then the action.
    void AfterThePunch() { world.Seconds(kButtonPunchSeconds + 0.05f); }
};

TEST_F(SettingsPopupTest, WhileOpenTheCafeStandsStillAndContinueResumesIt) {
    Play();
    HoldTheLevel();
    Open();
    EXPECT_EQ(Popup().Type, PanelType::Settings);
    // Read after the popup opened, so the frames spent on opening it do not count against the
    // comparison.
    const float remain = Current()._remainTime;
    world.Seconds(2.0f);
    EXPECT_FLOAT_EQ(Current()._remainTime, remain) << "the level timer is paused";

    Tap(ButtonOf(Popup().continueButton));
    EXPECT_TRUE(Shown(Popup())) << "the action waits for the button's punch";
    AfterThePunch();
    EXPECT_FALSE(Shown(Popup()));
    world.Seconds(1.0f);
    // The timer goes on from the frozen value: one second of play takes off one second, and none
    // of the two paused ones. The tolerance covers the few frames between the resume and this
    // measurement.
    EXPECT_NEAR(Current()._remainTime, remain - 1.0f, 0.1f) << "the timer runs again";
}

TEST_F(SettingsPopupTest, TheBackKeyOpensItAndThenClosesItAsContinueDoes) {
    Play();
    HoldTheLevel();
    engine::Input& input = world.scene().System<engine::Input>();
    // The second round shows that closing leaves the key ready to open the popup again.
    for (int round = 0; round < 2; ++round) {
        input.InjectKeyDown(engine::KeyCode::Escape);
        world.Step();
        input.InjectKeyUp(engine::KeyCode::Escape);
        world.Step();
        ASSERT_TRUE(Shown(Popup())) << "round " << round;
        input.InjectKeyDown(engine::KeyCode::Escape);
        world.Step();
        input.InjectKeyUp(engine::KeyCode::Escape);
        // The key closes the popup by way of the Continue button's action, so the punch delay
        // applies here too.
        AfterThePunch();
        EXPECT_FALSE(Shown(Popup())) << "round " << round;
        EXPECT_FLOAT_EQ(world.scene().time().TimeScale(), 1.0f);
    }
}

TEST_F(SettingsPopupTest, RestartRefundsExactlyThisAttemptsBoardSpendingAndClosesThePopup) {
    Play(testing_support::kFirstBoardLevel);
    HoldTheLevel();
    // Set after the level has started, so what the attempt spent is already gone and the refund
    // comes on top of 40: with 50 spent, the restart must leave 90.
    SaveLoadManager::SetMoney(40.0f);
    // Must be read before the restart, because Current() then returns another attempt with a board
    // of its own.
    const float spent = Current().powerUpController->MoneySpentOnPowerUps();
    // Kept for comparing addresses; it must not be dereferenced once the restart has replaced the
    // level.
    const Level* before = &Current();
    Open();
    Tap(ButtonOf(Popup().restartButton));
    AfterThePunch();
    EXPECT_NE(&Current(), before) << "a fresh attempt";
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), 40.0f + spent);
    EXPECT_FALSE(Shown(Popup()));
    EXPECT_FLOAT_EQ(world.scene().time().TimeScale(), 1.0f);
}

TEST_F(SettingsPopupTest, SoundOffStopsEverythingAndOnResumesTheLevelsTune) {
    Play();
    HoldTheLevel();
    SoundManager& sound = *SoundManager::Instance();
    // Without this check the later count of zero would also pass if nothing had been playing to
    // begin with.
    ASSERT_GT(sound.PlayingPoolSourcesCount(), 0) << "the level's music plays";
    Open();
    Tap(Switch("SoundRow"));
    EXPECT_FALSE(SoundManager::SoundEnabled());
    // The default is the opposite of the expected value, here and in the checks below, so a
    // preference that was never written fails the test.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundStatus", 1), 0);
    EXPECT_EQ(sound.PlayingPoolSourcesCount(), 0) << "music included";
    // The knob slides on the canvas, though the café is paused.
    world.Seconds(0.15f);
    const engine::Transform& row = *Switch("SoundRow").transform().Parent();
    // Reads anchored positions below the row's switch, so the knob can be compared with the marker
    // object placed in the content instead of with fixed numbers.
    const auto anchored = [&row](const char* path) {
        return row.Find(std::string("Switch/") + path)
            ->GetComponent<engine::RectTransform>()
            ->AnchoredPosition();
    };
    EXPECT_EQ(anchored("Knob"), anchored("OffPosition"));
    EXPECT_FALSE(row.Find("On")->gameObject().ActiveSelf());

    Tap(Switch("SoundRow"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundStatus", 0), 1);
    const auto clips = PlayedClips();
    // Guards the next statement, which steps back two entries from the end of the list.
    ASSERT_GE(clips.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(clips.end() - 2, clips.end()),
              (std::vector<std::string>{"BG", "UIClick"}))
        << "the level's own tune as the switch goes on (not the board's on top of it), then the switch's "
           "click";
    EXPECT_EQ(sound.PlayingPoolSourcesCount(), 2) << "one tune and the click";

    Tap(Switch("VibrationRow"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HapticStatus", 1), 0);
    // Counted after the switch was pressed, so whatever that press did is left out and only the
    // Continue tap is measured.
    const std::size_t vibrations = Vibrations();
    Tap(ButtonOf(Popup().continueButton));
    EXPECT_EQ(Vibrations(), vibrations) << "vibration is off";
}

// The fullscreen button is there only where the window offers the switch (a phone's
// browser, a touch screen); a press switches after the punch, and the label says what the
// next press does, also after the player left fullscreen some other way.
TEST_F(SettingsPopupTest, TheFullscreenButtonShowsWhereTheWindowOffersItAndSwitches) {
    Play();
    HoldTheLevel();
    engine::Screen& screen = world.scene().System<engine::Screen>();
    std::vector<bool> asked;
    // Plays the part of the window: it reports whether switching is offered and the current state,
    // and supplies the callback for a request. The callback records the request and reports the
    // new state back, which is what lets the label change.
    const auto offer = [&](bool offered, bool fullscreen) {
        screen.SetFullscreenState(offered, fullscreen, [&](bool on) {
            asked.push_back(on);
            screen.SetFullscreenState(true, on, nullptr);
        });
    };
    Open();
    const engine::Transform* row = Popup().gameObject().transform().Find("FullscreenRow");
    ASSERT_NE(row, nullptr);
    auto& fullscreen = *row->gameObject().GetComponent<FullscreenButton>();
    // The button takes its visibility from the screen state during a step, so one is needed after
    // each change of that state before looking.
    world.Step();
    EXPECT_FALSE(Shown(*fullscreen.button)) << "headless: no window to switch";

    offer(true, false);
    world.Step();
    ASSERT_TRUE(Shown(*fullscreen.button));
    EXPECT_EQ(fullscreen.label->GetText(), FullscreenButton::kEnterLabel);
    Tap(*fullscreen.button->GetComponent<engine::Button>());
    EXPECT_TRUE(asked.empty()) << "the switch waits for the button's punch";
    AfterThePunch();
    // Comparing the whole list also proves that one press asks once, and that it asks to enter.
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_EQ(fullscreen.label->GetText(), FullscreenButton::kLeaveLabel);
    EXPECT_TRUE(Shown(Popup())) << "the popup stays open";

    offer(true, false);  // left by the browser's own gesture
    world.Step();
    EXPECT_EQ(fullscreen.label->GetText(), FullscreenButton::kEnterLabel);
    // Withdrawing the offer while the popup is open must hide the button too, not just leave it
    // without effect.
    offer(false, false);
    world.Step();
    EXPECT_FALSE(Shown(*fullscreen.button));
}

}  // namespace
}  // namespace Brimvale::hud_test
