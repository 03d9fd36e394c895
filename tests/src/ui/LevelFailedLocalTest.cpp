// The level-failed panel on the real level canvas: restart, and extra time bought for gold.
#include <gtest/gtest.h>

#include "engine/math/NumberFormat.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/ui/LevelFailedLocal.h"
#include "tests/common/ParamNames.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Runs a level out of time and checks the failed panel's two ways on: a free restart, which
// replaces the level, and extra time for 100 gold, which continues the same one. FailWith sets the
// balance before the timeout because the panel judges what the player can afford when it appears.
// Buying hides the panel, shows the in-game panel and restarts the clock; a refused purchase
// leaves everything as it was.
struct FailedPanel : HudWorld {
    LevelFailedLocal& Panel() { return *Canvas().levelFailedPanel->GetComponent<LevelFailedLocal>(); }
    // Runs the level out of time with nothing earned, so the end credits nothing.
    void FailWith(float gold) {
        Current().levelOptions.goldTarget = 1000.0f;
        SaveLoadManager::SetMoney(gold);
        // Shorter than one frame, so the next step ends the level; with a target of 1000 and no
        // gold earned, that end is a loss.
        Current()._remainTime = 0.001f;
        world.Step();
        ASSERT_TRUE(Shown(Panel()));
    }
};

// One balance to try: the gold held at the failure, whether the purchase goes through, and the
// gold left afterwards. PrintTo lets googletest name the case readably in a failure message.
struct Purchase {
    float gold;
    bool bought;
    float left;
    friend void PrintTo(const Purchase& p, std::ostream* out) { *out << p.gold << " gold"; }
};

struct ExtraTime : FailedPanel, ::testing::WithParamInterface<Purchase> {};

TEST_P(ExtraTime, IsBoughtOnlyWithAHundredGold) {
    const Purchase& c = GetParam();
    Play();
    FailWith(c.gold);
    const engine::Ref<Level> failed = Manager().currentLevel;
    const float remaining = Current()._remainTime;
    EXPECT_EQ(Panel().extraCustomerText->GetColor(),
              c.bought ? Panel().extraCustomerEnoughColor : Panel().extraCustomerNotEnoughColor);
    EXPECT_EQ(Panel().earnedText->GetText(), "Earned 0/1000");
    EXPECT_EQ(Panel().balanceText->GetText(), engine::Format("Your gold: {0:f0}<sprite=0>", c.gold));
    ASSERT_TRUE(Shown(*Panel().extraCustomerButton));
    Tap(*Panel().extraCustomerButton);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), c.left);
    EXPECT_EQ(Manager().currentLevel, failed) << "the same level goes on";
    EXPECT_EQ(Shown(Panel()), !c.bought);
    EXPECT_EQ(Shown(*Canvas().inGamePanel), c.bought);
    // The failure stopped the clock, and only a purchase starts it again.
    EXPECT_EQ(Current().EnabledTimer, c.bought);
    if (c.bought) {
        // Tap steps two frames with the clock possibly running, so up to 2/60 s may already be
        // gone; three frames of tolerance cover that.
        EXPECT_NEAR(Current()._remainTime, remaining + 60.0f, 3.0f / 60.0f);
    }
}

// 100 is the exact price and leaves 0. 99.5 would round up to 100 on a label but must still be
// refused, so the test is on the unrounded balance.
INSTANTIATE_TEST_SUITE_P(Balances, ExtraTime,
                         ::testing::Values(Purchase{100.0f, true, 0.0f}, Purchase{250.0f, true, 150.0f},
                                           Purchase{99.5f, false, 99.5f}, Purchase{0.0f, false, 0.0f}),
                         [](const auto& c) { return testing_support::GoldName(c.param.gold); });

TEST_F(FailedPanel, TellsTheGoldEarnedAgainstTheTarget) {
    Play();
    Current().levelOptions.goldTarget = 250.0f;
    // 37.6 is rounded to 38 for the label. FailWith is not used here because it would replace the
    // target of 250.
    Current().GoldEarnedFromTip(37.6f);
    Current()._remainTime = 0.001f;
    world.Step();
    ASSERT_TRUE(Shown(Panel()));
    EXPECT_EQ(Panel().earnedText->GetText(), "Earned 38/250");
}

TEST_F(FailedPanel, ExtraTimeIsNotOfferedOnceTheLevelWasGivenExtraCustomers) {
    Play();
    Current().customerController->IncreaseMaxCustomerCount(2);
    // 500 gold is plenty, so a missing button can only come from the extra customers.
    FailWith(500.0f);
    EXPECT_FALSE(Shown(*Panel().extraCustomerButton));
    EXPECT_TRUE(Shown(*Panel().restartLevelButton));
}

TEST_F(FailedPanel, RestartLoadsTheSameLevelNumberAfresh) {
    Play();
    FailWith(100.0f);
    const engine::Ref<Level> failed = Manager().currentLevel;
    Tap(*Panel().restartLevelButton);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(Manager().currentLevel);
    // A loss does not advance the saved level, so the restart loads index 0 again.
    EXPECT_EQ(Manager().CurrentLevelIndex(), 0);
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), 100.0f);
}

TEST_F(FailedPanel, ButtonsHoldListenersOnlyWhileShown) {
    Play();
    FailWith(300.0f);
    world.Step();  // the buttons' click feedback starts with their first frame on screen
    // Beside the panel's own listener each button keeps its click feedback.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Panel().restartLevelButton->onClick.ListenerCount(), 2u);
        EXPECT_EQ(Panel().extraCustomerButton->onClick.ListenerCount(), 2u);
        Tap(*Panel().extraCustomerButton);
        // The purchase hid the panel, which takes its own listener away and leaves the click
        // feedback. The timeout below shows the panel again for the next round, with the balance
        // going from 300 to 200 to 100.
        EXPECT_EQ(Panel().restartLevelButton->onClick.ListenerCount(), 1u);
        EXPECT_EQ(Panel().extraCustomerButton->onClick.ListenerCount(), 1u);
        Current()._remainTime = 0.001f;
        world.Step();
    }
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(-1.0f), 100.0f) << "two purchases of 100";
}

}  // namespace
}  // namespace Brimvale::hud_test
