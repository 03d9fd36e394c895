// The gift popup on the real level canvas: the box's animation event starts the shower
// (any other event name does nothing), the reward shows at once and reaches the counter
// 0.7 s later unless the popup closed, and Collect adds the float gift to the saved gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Animator.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/CampaignProgress.h"
#include "src/services/PoolManager.h"
#include "src/ui/AnimationEventSpawner.h"
#include "src/ui/ButtonFeedback.h"
#include "src/ui/PresentPanel.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

struct PresentPanelTest : HudWorld {
    PresentPanel& Gift() { return *Canvas().giftPanel; }
    AnimationEventSpawner& Box() { return *Gift().boxCenter->GetComponent<AnimationEventSpawner>(); }
    std::string Counter() { return Gift().currencyText->GetText(); }

    // A level in play and its gift popup shown. Unless the box opens by itself, its
    // animation is held, so the test raises the box's event.
    void ShowGift(int coins, bool boxOpens = false) {
        Play();
        HoldTheLevel();
        SaveLoadManager::SetMoney(150.0f);
        Gift().numberOfObjects = coins;
        if (!boxOpens) Gift().boxCenter->GetComponent<engine::Animator>()->speed = 0.0f;
        Canvas().EnableDisableGiftPanel(true);
        world.Step();
    }
};

TEST_F(PresentPanelTest, NoCoinsStillShowsTheRewardAndReachesTheCounterAfterSevenTenths) {
    ShowGift(0);
    EXPECT_EQ(Counter(), "150");
    EXPECT_FALSE(Shown(*Gift().nextButton));
    EXPECT_FALSE(Shown(*Gift().coinText));
    Box().SpawnObject("PresentBox");
    EXPECT_TRUE(Shown(*Gift().coinText));
    EXPECT_EQ(Gift().coinText->GetText(), "+" + std::to_string(Gift().coinReward));
    world.Seconds(PresentPanel::kFlightDelay - 0.05f);
    EXPECT_EQ(Counter(), "150");
    world.Seconds(0.1f);
    EXPECT_EQ(Counter(), std::to_string(150 + Gift().coinReward));
    EXPECT_TRUE(Shown(*Gift().nextButton));
}

TEST_F(PresentPanelTest, ClosingThePopupBeforeTheFlightCancelsIt) {
    ShowGift(3);
    Box().SpawnObject("PresentBox");
    world.Seconds(0.3f);
    Canvas().EnableDisableGiftPanel(false);
    world.Seconds(1.0f);
    EXPECT_EQ(Counter(), "150");
    EXPECT_FALSE(Gift().nextButton->gameObject().ActiveSelf());
}

TEST_F(PresentPanelTest, TheBoxOpeningShowersPooledCoinsThatFlyBackToThePool) {
    ShowGift(5, true);
    // The box's animation reaches its "PresentBox" event by itself.
    world.Seconds(0.6f);
    ASSERT_EQ(Gift().coins.size(), 5u);
    auto& pools = *GameAssets::Scripts::PoolManager::Instance();
    const auto& pooled = pools.poolMap.find(PresentPanel::kCoinPool)->second.Items;
    for (const auto& coin : Gift().coins) {
        EXPECT_TRUE(coin->ActiveInHierarchy());
        EXPECT_EQ(coin->transform().Parent(), &Gift().transform());
        EXPECT_NE(std::find(pooled.begin(), pooled.end(), coin), pooled.end()) << "a pool copy";
    }
    const auto shower = Gift().coins;
    world.Seconds(PresentPanel::kFlightDelay + 1.5f);
    EXPECT_TRUE(Gift().coins.empty());
    for (const auto& coin : shower) {
        EXPECT_FALSE(coin->ActiveSelf());
        EXPECT_EQ(coin->transform().Parent(), &pools.transform());
    }
}

TEST_F(PresentPanelTest, OtherEventNamesOnlyRaiseTheCustomEvent) {
    ShowGift(4);
    int raised = 0;
    Box().SpawnObject("Confetti");
    EXPECT_TRUE(Gift().coins.empty());
    EXPECT_FALSE(Shown(*Gift().coinText));
    const engine::ScopedConnection listener = Box().customEvent.Add([&raised] { ++raised; });
    Box().SpawnObject("Confetti");
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Gift().coins.empty());
}

TEST_F(PresentPanelTest, CollectAddsTheFloatGiftAndStartsTheNextLevel) {
    ShowGift(0);
    Gift().coinGiftAmount = 12.5f;
    Box().SpawnObject("PresentBox");
    world.Seconds(PresentPanel::kFlightDelay + 0.1f);
    const Level* before = &Current();
    Tap(*Gift().nextButton);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 162.5f);
    world.Seconds(kButtonPunchSeconds + 0.05f);
    EXPECT_NE(&Current(), before) << "the next attempt is loaded";
    EXPECT_FALSE(Shown(Gift()));
}

// The button stays live through its press feedback; a second tap within it once paid twice.
TEST_F(PresentPanelTest, TwoTapsOnNextWithinItsPressPayOnce) {
    ShowGift(0);
    Gift().coinGiftAmount = 12.5f;
    Box().SpawnObject("PresentBox");
    world.Seconds(PresentPanel::kFlightDelay + 0.1f);
    Tap(*Gift().nextButton);
    world.Seconds(0.05f);
    Tap(*Gift().nextButton);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 162.5f);
}

// A reward the stars opened shows in the same popup: it pays its own gold once, counts as
// opened in the save, and leaves the level where it was.
TEST_F(PresentPanelTest, AStarRewardPaysItsGoldOnceAndCountsAsOpened) {
    ShowGift(0);
    Canvas().EnableDisableGiftPanel(false);
    int collected = 0;
    Gift().OpenStarReward(1, 300.0f, [&] { ++collected; });
    world.Step();
    EXPECT_EQ(Gift().coinReward, 300);
    Box().SpawnObject("PresentBox");
    world.Seconds(PresentPanel::kFlightDelay + 0.1f);
    const Level* before = &Current();
    Tap(*Gift().nextButton);
    world.Seconds(0.05f);
    Tap(*Gift().nextButton);
    world.Seconds(kButtonPunchSeconds + 0.05f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 450.0f);
    EXPECT_EQ(CampaignProgress::StarRewardsOpened(), 2);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(&Current(), before) << "no level is started";
    EXPECT_FALSE(Shown(Gift()));
    EXPECT_FALSE(Gift().ShowsStarReward()) << "the next showing is the gift cycle's";
}

TEST_F(PresentPanelTest, TheSceneBoundNextClearsTheMainMenuFlagWithTheClickFeedback) {
    ShowGift(0);
    engine::PlayerPrefs::SetInt(SaveKeys::StartFromMainMenu, 1);
    const std::size_t vibrations = Vibrations();
    Gift().NextClicked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::StartFromMainMenu, 1), 0);
    EXPECT_EQ(PlayedClips().back(), "UIClick");
    EXPECT_EQ(Vibrations(), vibrations + 1);
}

}  // namespace
}  // namespace Brimvale::hud_test
