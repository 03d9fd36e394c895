// The in-game panel on the real level canvas: its labels, and listeners that live exactly
// as long as the panel is shown.
#include <gtest/gtest.h>

#include "src/game/level/Level.h"
#include "src/ui/InGamePanelLocal.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

struct InGamePanel : HudWorld {
    InGamePanelLocal& Panel() { return *Canvas().inGamePanel; }

    struct Listeners {
        std::size_t goldFromCustomer, gold, combo, settings;
        friend bool operator==(const Listeners&, const Listeners&) = default;
    };
    Listeners Count() {
        return {Manager().OnGoldEarnedFromCustomer.ListenerCount(), Manager().OnGoldEarned.ListenerCount(),
                Combo().OnComboStateChanged.ListenerCount(), Panel().settingsButton->onClick.ListenerCount()};
    }
};

TEST_F(InGamePanel, TimerShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    Play();
    Current().EnabledTimer = false;  // the label shows exactly what the level holds
    const struct {
        float remaining;
        const char* shown;
    } cases[] = {{125.4f, "02:05"}, {90.5f, "01:30"}, {60.0f, "01:00"}, {59.99f, "00:59"},
                 {9.0f, "00:09"},   {0.4f, "00:00"},  {-0.01f, "00:00"}};
    for (const auto& c : cases) {
        Current()._remainTime = c.remaining;
        world.Step();
        EXPECT_EQ(Panel().remainTimeText->GetText(), c.shown) << c.remaining;
        EXPECT_FLOAT_EQ(Panel()._remainTime, c.remaining);
    }
}

// The label is written only when the whole seconds change; shown again, the panel writes
// it afresh even though the time has not moved.
TEST_F(InGamePanel, TheTimerIsWrittenWhenItsSecondsChangeAndWhenThePanelIsShownAgain) {
    Play();
    Current().EnabledTimer = false;
    Current()._remainTime = 42.2f;
    world.Step();
    Panel().remainTimeText->SetText("--:--");
    Current()._remainTime = 42.7f;
    world.Step();
    EXPECT_EQ(Panel().remainTimeText->GetText(), "--:--") << "still 42 whole seconds: nothing to write";
    Panel().gameObject().SetActive(false);
    Panel().gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(Panel().remainTimeText->GetText(), "00:42");
    Current()._remainTime = 41.9f;
    world.Step();
    EXPECT_EQ(Panel().remainTimeText->GetText(), "00:41");
}

TEST_F(InGamePanel, GoldShowsWholeNumbersOverTheTargetAndFillsTheBar) {
    Play();
    Current().EnabledTimer = false;  // gold alone never ends a level whose timer is off
    const struct {
        float target, tip;
        const char* shown;
        float fill;
    } cases[] = {{60.0f, 0.0f, "0/60", 0.0f},
                 {150.0f, 37.6f, "38/150", 37.6f / 150.0f},
                 {80.5f, 25.0f, "63/81", 62.6f / 80.5f},
                 {60.0f, 12.4f, "75/60", 1.0f}};
    for (const auto& c : cases) {
        Current().levelOptions.goldTarget = c.target;
        Current().GoldEarnedFromTip(c.tip);  // a tip raises OnGoldEarned
        EXPECT_EQ(Panel().remainGoldText->GetText(), c.shown);
        EXPECT_NEAR(Panel().fillImageGold->FillAmount(), c.fill, 1e-5f) << c.shown;
    }
    Current().GoldEarnedFromCustomer(10.0f, nullptr);  // a payment refreshes it too
    EXPECT_EQ(Panel().remainGoldText->GetText(), "85/60");
}

TEST_F(InGamePanel, LevelLabelIsTheSavedLevelNumberPlusOne) {
    Play();
    EXPECT_EQ(Panel().levelText->GetText(), "Level 1");
    SaveLoadManager::SetLevel(41);
    Canvas().EnableDisableInGamePanel(false);
    Canvas().EnableDisableInGamePanel(true);
    EXPECT_EQ(Panel().levelText->GetText(), "Level 42");
}

TEST_F(InGamePanel, ListenersAreHeldOnlyWhileShownAndNeverTwice) {
    Play();
    HoldTheLevel();
    const Listeners shown = Count();
    Manager().LevelFailed();  // hides the panel, and the failed panel shown instead follows the gold
    const Listeners hidden = Count();
    EXPECT_EQ(hidden,
              (Listeners{shown.goldFromCustomer - 1, shown.gold, shown.combo - 1, shown.settings - 1}));
    Manager().AddExtraTimeState();  // shows it again
    EXPECT_EQ(Count(), shown);
    Manager().LevelFailed();
    EXPECT_EQ(Count(), hidden);

    // Nothing reaches a hidden panel.
    Panel().remainGoldText->SetText("untouched");
    Current().GoldEarnedFromTip(5.0f);
    Combo().IncreaseComboCount();
    Combo().IncreaseComboCount();  // the second payment of a combo raises OnComboStateChanged(true)
    EXPECT_EQ(Panel().remainGoldText->GetText(), "untouched");
    EXPECT_FALSE(Shown(*Panel().comboBar));
}

TEST_F(InGamePanel, HidingWhileTheLevelIsReplacedLetsGoOfTheOldLevelsCombo) {
    Play();
    Current().CheatLevelCompleted();  // the panel stays shown beneath the win
    ASSERT_TRUE(Shown(Panel()));
    LevelComboMechanic& oldCombo = Combo();
    const std::size_t before = oldCombo.OnComboStateChanged.ListenerCount();
    Manager().NextLevel();  // the old level goes at the end of this frame
    EXPECT_EQ(oldCombo.OnComboStateChanged.ListenerCount(), before - 1);
}

TEST_F(InGamePanel, ComboStateShowsAndHidesTheComboBar) {
    Play();
    Combo().comboMultipliers = {1.0f, 1.5f};
    Panel().UpdateComboState(true);
    EXPECT_TRUE(Shown(*Panel().comboBar));
    EXPECT_EQ(Panel().comboBar->text->GetText(), "Combo x1");
    Panel().UpdateComboState(false);
    EXPECT_FALSE(Shown(*Panel().comboBar));
}

// A combo that was running when an attempt ended must not greet the next attempt: its first
// serving pays plainly, so the bar stays hidden until a combo step is reached again.
TEST_F(InGamePanel, AFreshAttemptStartsWithTheComboBarHidden) {
    const auto comboRunning = [&] {
        HoldTheLevel();
        Combo().IncreaseComboCount();
        Combo().IncreaseComboCount();  // step 1: the bar shows
        ASSERT_TRUE(Shown(*Panel().comboBar));
    };
    Play();
    comboRunning();
    Current()._remainTime = 0.001f;  // the timer runs out short of the target
    world.Step();
    ASSERT_TRUE(Shown(*Canvas().levelFailedPanel));
    Manager().RestartLevel();
    world.Seconds(1.5f);
    EXPECT_FALSE(Shown(*Panel().comboBar)) << "after Restart";

    comboRunning();
    Current().CheatLevelCompleted();
    world.Seconds(3.5f);
    Manager().NextLevel();
    world.Step();
    if (!Current().levelOptions.skipUpgradePart) Manager().SkipUpgradeSelectedPhase();
    world.Seconds(1.5f);
    ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    EXPECT_FALSE(Shown(*Panel().comboBar)) << "at the start of the next level";

    comboRunning();
    Current()._remainTime = 0.001f;
    world.Step();
    ASSERT_TRUE(Shown(*Canvas().levelFailedPanel));
    world.Seconds(Combo().comboTime + 0.1f);
    Manager().AddExtraTimeState();
    world.Step();
    EXPECT_FALSE(Shown(*Panel().comboBar)) << "after extra time, once the combo has lapsed";
}

TEST_F(InGamePanel, SettingsButtonOpensTheSettingsPanel) {
    Play();
    ASSERT_FALSE(Canvas().settingsPanel->ActiveSelf());
    Tap(*Panel().settingsButton);
    EXPECT_TRUE(Canvas().settingsPanel->ActiveSelf());
}

TEST_F(InGamePanel, AnEndedLevelOpensNoSettingsSoItsBoardCannotBeRefunded) {
    Play();
    Current().CheatLevelCompleted();
    world.Step();
    ASSERT_TRUE(Shown(Panel())) << "the panel stays up until the completed panel shows";
    Tap(*Panel().settingsButton);
    world.scene().System<engine::Input>().InjectKeyDown(engine::KeyCode::Escape);
    world.Step();
    EXPECT_FALSE(Canvas().settingsPanel->ActiveSelf());
}

TEST_F(InGamePanel, TheBackKeyOpensTheSettingsPanelToo) {
    Play();
    ASSERT_FALSE(Canvas().settingsPanel->ActiveSelf());
    world.scene().System<engine::Input>().InjectKeyDown(engine::KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(Canvas().settingsPanel->ActiveSelf());
}

}  // namespace
}  // namespace Brimvale::hud_test
