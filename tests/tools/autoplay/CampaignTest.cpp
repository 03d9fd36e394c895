// The whole campaign from a new save, played by the skilled built-in player: every level is
// won, the saved gold is never set back (after each level it is at least what it was before,
// less what the board cost), and once the last template is done the next level is a board
// level rather than the board-skipping first one.
#include <gtest/gtest.h>

#include <vector>

#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "tests/common/GameWorld.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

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
    std::size_t told = 0;
    for (int frame = 0; frame < 60 * 300 * templates && static_cast<int>(told) < templates; ++frame) {
        world.Step();
        if (const Level* level = LevelManager::Require().currentLevel.Get())
            spent = level->powerUpController->MoneySpentOnPowerUps();
        if (log.Results().size() == told) continue;
        const LevelResult& result = log.Results()[told++];
        ASSERT_TRUE(result.won) << result.Line();
        const float after = SaveLoadManager::GetMoney(0.0f);
        EXPECT_GE(after, before - spent) << result.Line() << ": the saved gold was set back";
        EXPECT_EQ(SaveLoadManager::GetLevel(), static_cast<int>(told));
        before = after;
    }
    ASSERT_EQ(static_cast<int>(told), templates) << "the campaign did not finish";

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
