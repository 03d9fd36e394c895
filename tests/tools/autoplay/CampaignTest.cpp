// The whole campaign from a new save, played by the skilled built-in player: every level is
// won, the saved gold is never set back (after each level it is at least what it was before,
// less what the board and the café's decorations cost), and once the last template is done the
// next level is a board level rather than the board-skipping first one. Its progress is the
// save's: stars for every level, rewards opened, decorations bought, and gold spent rather
// than piled up (at most a quarter of what it earned is left).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "src/core/CampaignProgress.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/decor/CafeDecorations.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "tests/common/GameWorld.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

float DecorationsCost() {
    float cost = 0.0f;
    for (const DecorationSO* decoration : CafeDecorations::Owned()) cost += decoration->price;
    return cost;
}

TEST(Campaign, ASkilledPlayerWinsEveryLevelAndNeverLosesSavedGold) {
    testing_support::GameWorld world;
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    scene.System<AutoPlayer>().Start(3);
    const auto& log = scene.System<LevelResultLog>();
    const int templates = static_cast<int>(LevelManager::Require().levels.size());
    ASSERT_GE(templates, 24);

    float before = 100.0f;  // a new save's start money
    float spent = 0.0f;
    float decoratedBefore = 0.0f;
    // Every rise of the saved gold: pay, bonuses, gifts and rewards.
    float earned = 0.0f;
    float lastGold = before;
    std::size_t told = 0;
    for (int frame = 0; frame < 60 * 300 * templates && static_cast<int>(told) < templates; ++frame) {
        world.Step();
        const float gold = SaveLoadManager::GetMoney(0.0f);
        earned += std::max(gold - lastGold, 0.0f);
        lastGold = gold;
        if (const Level* level = LevelManager::Require().currentLevel.Get())
            spent = level->powerUpController->MoneySpentOnPowerUps();
        if (log.Results().size() == told) continue;
        const LevelResult& result = log.Results()[told++];
        ASSERT_TRUE(result.won) << result.Line();
        const float after = SaveLoadManager::GetMoney(0.0f);
        const float decorated = DecorationsCost();
        EXPECT_GE(after, before - spent - (decorated - decoratedBefore))
            << result.Line() << ": the saved gold was set back";
        EXPECT_EQ(SaveLoadManager::GetLevel(), static_cast<int>(told));
        before = after;
        decoratedBefore = decorated;
    }
    ASSERT_EQ(static_cast<int>(told), templates) << "the campaign did not finish";

    const std::vector<int> stars = CampaignProgress::BestStars();
    ASSERT_EQ(stars.size(), static_cast<std::size_t>(templates));
    for (std::size_t i = 0; i < stars.size(); ++i) EXPECT_GE(stars[i], 1) << "level " << i + 1;
    EXPECT_GE(CampaignProgress::StarRewardsOpened(), 1);
    EXPECT_FALSE(CampaignProgress::OwnedDecorations().empty());
    const float unspent = SaveLoadManager::GetMoney(0.0f);
    EXPECT_LE(unspent, 0.25f * earned) << unspent << " gold left of " << earned << " earned";
    std::printf("campaign: %.0f gold earned, %.0f left (%.1f %%), %.0f on decorations\n",
                static_cast<double>(earned), static_cast<double>(unspent),
                static_cast<double>(100.0f * unspent / earned), static_cast<double>(DecorationsCost()));

    // The level after the last template: loaded once the completed panel's Next is pressed.
    for (int frame = 0; frame < 60 * 10 && LevelManager::Require().CurrentLevelIndex() < templates; ++frame)
        world.Step();
    ASSERT_EQ(LevelManager::Require().CurrentLevelIndex(), templates);
    EXPECT_FALSE(LevelManager::Require().currentLevel->levelOptions.skipUpgradePart);
    EXPECT_NE(LevelManager::Require().TemplateIndexFor(templates), 0u)
        << "not the board-skipping first level again";
    EXPECT_GE(SaveLoadManager::GetMoney(0.0f), before) << "loading it kept the gold";
}

}  // namespace
}  // namespace Brimvale
