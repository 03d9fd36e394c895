// The level-completed panel on the real level canvas: reward, gift cycle and buttons.
#include <gtest/gtest.h>

#include "src/game/level/Level.h"
#include "src/ui/LevelCompletedLocal.h"
#include "src/ui/PresentPanel.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Wins a level, or stages the showing that follows a win, then checks what the completed panel
// displays and what its buttons start. The panel works out its contents when it is shown, from the
// saved level number and the current level's state, so tests set those first and then call Show or
// let the win bring the panel up. The saved number is zero-based, and a win has already raised it
// when the panel appears. Tests of the gift cycle fix its length at 10 before the showing.
struct CompletedPanel : HudWorld {
    LevelCompletedLocal& Panel() { return *Canvas().levelCompletePanel->GetComponent<LevelCompletedLocal>(); }
    void Show(int savedLevel) {
        SaveLoadManager::SetLevel(savedLevel);
        // Hiding first matters when the panel is already up: only a new showing fills it again
        // from the values just set.
        Canvas().EnableDisableLevelCompletePanel(false);
        Canvas().EnableDisableLevelCompletePanel(true);
    }
};

TEST_F(CompletedPanel, AppearsThreeSecondsAfterAWinWithTheReward) {
    Play();
    Current().levelOptions.levelCompletedGold = 50.0f;
    Current().CheatLevelCompleted();
    world.Seconds(2.9f);
    EXPECT_FALSE(Shown(Panel()));
    // 2.9 s and then 3.1 s in total, so the two checks bracket the three-second mark.
    world.Seconds(0.2f);
    ASSERT_TRUE(Shown(Panel()));
    EXPECT_EQ(Panel().levelCompletedGoldText->GetText(), "+50");

    // A fractional reward keeps its fraction, unlike the gold labels that show whole numbers.
    Current().levelOptions.levelCompletedGold = 12.5f;
    Show(1);
    EXPECT_EQ(Panel().levelCompletedGoldText->GetText(), "+12.5");
}

// The stars follow how the level went: lit for a quick win, one only once extra time was
// bought, however much of it was left.
TEST_F(CompletedPanel, StarsShowHowTheLevelWent) {
    const auto litStars = [&] {
        int lit = 0;
        for (const auto& star : Panel().stars) lit += (*star).GetColor() == Panel().starEarnedColor ? 1 : 0;
        return lit;
    };
    Play();
    ASSERT_EQ(Panel().stars.size(), 3u);
    const float levelTime = Current().levelOptions.levelTime;
    Current()._remainTime = levelTime * 0.5f;
    Current().CheatLevelCompleted();
    world.Seconds(3.1f);
    ASSERT_TRUE(Shown(Panel()));
    EXPECT_EQ(litStars(), 3) << "won with half the time left";
    Current()._remainTime = levelTime * 0.2f;
    Show(1);
    EXPECT_EQ(litStars(), 2) << "a fifth of the time left";

    // Show(1) left 1 in the save, which would make the restart load the second level.
    SaveLoadManager::SetLevel(0);  // the same first level again
    Manager().RestartLevel();
    world.Seconds(1.5f);
    // The target is out of reach, so running out of time is a loss. The 0.001 s set below is
    // shorter than one frame, so a single step uses it up.
    Current().levelOptions.goldTarget = 1000.0f;
    SaveLoadManager::SetMoney(500.0f);
    Current()._remainTime = 0.001f;
    world.Step();
    ASSERT_TRUE(Shown(*Canvas().levelFailedPanel));
    Manager().AddExtraTimeState();  // 60 s more: plenty left at the win, still one star
    world.Step();
    Current().CheatLevelCompleted();
    world.Seconds(3.1f);
    ASSERT_TRUE(Shown(Panel()));
    EXPECT_EQ(litStars(), 1) << "won after extra time";
}

TEST_F(CompletedPanel, GiftCycleBarGrowsByATenthAndTheGiftButtonEndsTheCycle) {
    Play();
    Panel().winCountToGiftPanel = 10;
    // The bar starts at the saved number modulo 10, in tenths: 19 gives 0.9 and 10 wraps to 0.0.
    // The gift shows when the showing completes a cycle, that is when the saved number plus one is
    // a multiple of 10, as for 9 and 19.
    const struct {
        int savedLevel;
        float start;
        bool gift;
    } cases[] = {{1, 0.1f, false}, {5, 0.5f, false}, {9, 0.9f, true}, {10, 0.0f, false}, {19, 0.9f, true}};
    for (const auto& c : cases) {
        Show(c.savedLevel);
        LevelCompletedFillBar& bar = *Panel().levelCompletedFillBar;
        EXPECT_FLOAT_EQ(bar.FillAmount(), c.start) << c.savedLevel;
        EXPECT_FLOAT_EQ(bar.fillBar->FillAmount(), c.start);
        EXPECT_EQ(Shown(*Panel().getPresidentButton), c.gift) << c.savedLevel;
        world.Seconds(1.0f);
        EXPECT_FALSE(bar.FillActive());
        // The bar stops on the first frame past its goal, so it may overshoot by up to one frame's
        // growth at 60 frames a second. From 0.9 it therefore ends just above 1.
        const float step = bar.fillSpeed / 60.0f;
        EXPECT_GT(bar.FillAmount(), c.start + 0.1f) << c.savedLevel;
        EXPECT_LE(bar.FillAmount(), c.start + 0.1f + step + 1e-5f) << c.savedLevel;
    }
}

TEST_F(CompletedPanel, NextButtonLoadsTheNextLevel) {
    Play();
    Current().CheatLevelCompleted();
    world.Seconds(3.1f);
    // The Ref turns false once its level is destroyed, which a raw pointer could not tell.
    const engine::Ref<Level> won = Manager().currentLevel;
    Tap(*Panel().nextLevelButton);
    EXPECT_FALSE(won) << "the won level is gone";
    ASSERT_TRUE(Manager().currentLevel);
    EXPECT_EQ(Manager().CurrentLevelIndex(), 1);
    EXPECT_FALSE(Shown(Panel()));
}

TEST_F(CompletedPanel, GiftButtonOpensTheGiftPanelAndGoesAway) {
    Play();
    Panel().winCountToGiftPanel = 10;
    Show(9);
    ASSERT_FALSE(Canvas().giftPanel->gameObject().ActiveSelf());
    Tap(*Panel().getPresidentButton);
    EXPECT_TRUE(Canvas().giftPanel->gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(*Panel().getPresidentButton));
    EXPECT_TRUE(Shown(*Panel().nextLevelButton));
}

TEST_F(CompletedPanel, NextOpensAWaitingGiftFirstAndItsCollectStartsTheNextLevel) {
    // Winning with 8 saved stores 9, the last step of a cycle of ten.
    Play(8);
    Panel().winCountToGiftPanel = 10;
    Current().CheatLevelCompleted();  // the cycle's last win: a gift waits
    world.Seconds(3.1f);
    ASSERT_TRUE(Shown(*Panel().getPresidentButton));
    const engine::Ref<Level> won = Manager().currentLevel;
    // Read after the win, so the final comparison measures the gift alone.
    const float gold = SaveLoadManager::GetMoney(0);
    Tap(*Panel().nextLevelButton);
    EXPECT_TRUE(Canvas().giftPanel->gameObject().ActiveSelf()) << "the gift opens";
    EXPECT_TRUE(won) << "the next level waits for the gift";

    PresentPanel& gift = *Canvas().giftPanel;
    // Starts the shower directly instead of waiting for the box's animation event. The second that
    // follows lets the reward land, which is when the collect button appears.
    gift.SpawnAndScatterUIObjects();
    world.Seconds(1.0f);
    Tap(*gift.nextButton);
    world.Seconds(0.5f);
    EXPECT_FALSE(won) << "collecting starts the next level";
    EXPECT_EQ(Manager().CurrentLevelIndex(), 9);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0), gold + gift.coinGiftAmount);
}

TEST_F(CompletedPanel, ButtonsHoldListenersOnlyWhileShown) {
    Play();
    Panel().winCountToGiftPanel = 10;
    for (int round = 0; round < 2; ++round) {
        Show(9);
        // No frame runs between showing and counting, so click feedback has not joined yet and the
        // count is the panel's own listener. A second round would reveal one left over from the
        // first.
        EXPECT_EQ(Panel().nextLevelButton->onClick.ListenerCount(), 1u);
        EXPECT_EQ(Panel().getPresidentButton->onClick.ListenerCount(), 1u);
        Canvas().EnableDisableLevelCompletePanel(false);
        EXPECT_EQ(Panel().nextLevelButton->onClick.ListenerCount(), 0u);
        EXPECT_EQ(Panel().getPresidentButton->onClick.ListenerCount(), 0u);
        // ActiveSelf reads the button's own switch, so this proves more than being hidden along
        // with the panel.
        EXPECT_FALSE(Panel().getPresidentButton->gameObject().ActiveSelf());
    }
    Show(3);
    EXPECT_EQ(Panel().getPresidentButton->onClick.ListenerCount(), 0u) << "no gift, no listener";
}

}  // namespace
}  // namespace Brimvale::hud_test
