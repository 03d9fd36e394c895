// Replaying a finished level from the map, played through the real game scene and content.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/PlayerPrefs.h"
#include "src/core/CampaignProgress.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

// The tests compare this with the stored string as raw text, so a board written back with another
// key order or spacing would fail just like a changed one.
const std::string kBoard =
    R"({"PowerUpSaves":[{"powerUpId":0,"level":3,"slotIndex":0},{"powerUpId":1,"level":1,"slotIndex":3}]})";

struct LevelReplay : ::testing::Test {
    testing_support::GameWorld world;
    // Bound to the store inside world, so world has to be declared first.
    engine::PersistentStore& save = world.save().store();

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }

    // A player four levels in, with a board and a star for each level won.
    void StartAtLevelFour() {
        // The save is filled before the scene is built, so the level manager comes up on level 4
        // with this gold and board.
        save.SetFloat("MoneySave", 900.0f);
        save.SetString("PlacedPowerUps", kBoard);
        testing_support::MarkTutorialsSeen();
        SaveLoadManager::SetLevel(4);
        // Levels 0 to 3 get one star each and level 4 none, which gives four stars before any
        // replay.
        for (int level = 0; level < 4; ++level) CampaignProgress::RecordStars(level, 1);
        world.BuildGameScene();
        world.Seconds(1.0f);
    }
    void StartPlaying() {
        // Some levels open straight into play, so the board is skipped only when the level is
        // waiting on it.
        if (Manager().State() == LevelManager::LevelStates::UpgradeSelectPhase)
            Manager().SkipUpgradeSelectedPhase();
        world.Seconds(1.2f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    }
    void WinWithTimeToSpare() {
        // One payment passes the target by 1, and the win is shown inside this call, before
        // another frame runs.
        Current().GoldEarnedFromCustomer(Current().levelOptions.goldTarget + 1.0f, nullptr);
        ASSERT_TRUE(Current().IsEndGameShowed);
    }
};

// A replay is for gold and stars: the campaign's level number, the board and the gold a first
// level would reset all stay as they were, and Next goes on with the campaign.
TEST_F(LevelReplay, EarnsGoldAndStarsWithoutMovingTheLevelNumberOnTheSavedBoard) {
    StartAtLevelFour();
    ASSERT_EQ(Manager().CurrentLevelIndex(), 4);
    // The second replay starts from the won first one, so PlayFromMap is also tried on a level
    // that has just ended.
    for (const int replayed : {1, 0}) {  // a level without the board, and the very first one
        SCOPED_TRACE(replayed);
        ASSERT_TRUE(Manager().PlayFromMap(replayed));
        world.Step();
        EXPECT_TRUE(Manager().IsReplay());
        EXPECT_EQ(Manager().CurrentLevelIndex(), replayed);
        StartPlaying();
        EXPECT_EQ(save.GetString("PlacedPowerUps"), kBoard) << "the saved board is the one played";
        // Read once play has begun, so a reset at the level's start would already show. The second
        // round also holds the first one's earnings, hence "at least 900".
        const float before = SaveLoadManager::GetMoney(0);
        EXPECT_GE(before, 900.0f) << "a replayed first level keeps the gold";
        WinWithTimeToSpare();
        EXPECT_EQ(SaveLoadManager::GetLevel(), 4);
        EXPECT_EQ(CampaignProgress::StarsOf(replayed), 3) << "the best stars are kept";
        EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0),
                        before + Current().EarnedGold() + Current().levelOptions.levelCompletedGold)
            << "the replay's earnings and the bonus its panel shows are paid";
        EXPECT_EQ(save.GetString("PlacedPowerUps"), kBoard);
    }
    // Levels 0 and 1 rose from one star to three, levels 2 and 3 keep their one: 8 in all.
    EXPECT_EQ(CampaignProgress::TotalStars(), 3 + 3 + 1 + 1);

    // The last replay was level 0, so simply counting on would give 1 here instead of 4.
    Manager().NextLevel();
    world.Seconds(1.0f);
    EXPECT_FALSE(Manager().IsReplay());
    EXPECT_EQ(Manager().CurrentLevelIndex(), 4) << "Next after a replay is the campaign's level";
}

TEST_F(LevelReplay, AnEarlierBoardSellsAtThePricesOfTheLevelReached) {
    StartAtLevelFour();
    const float reached = Manager().levels[4]->powerUpController->piecePriceScale;
    // If both scales were equal, the check on the replayed board would pass even with no price
    // carried over.
    ASSERT_GT(reached, Manager().levels[2]->powerUpController->piecePriceScale);
    ASSERT_TRUE(Manager().PlayFromMap(2));
    world.Step(2);
    ASSERT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
    EXPECT_FLOAT_EQ(Current().powerUpController->piecePriceScale, reached);
    // The reached scale goes onto the level being played only. Written into the template, it would
    // stay there for later plays of level 2.
    EXPECT_FLOAT_EQ(Manager().levels[2]->powerUpController->piecePriceScale, 1.0f) << "the template stays";
}

TEST_F(LevelReplay, OnlyLevelsReachedCanBeChosen) {
    StartAtLevelFour();
    // The saved level is 4, so 5 is not reached yet and -1 is no level. A refused choice leaves
    // the current level and the replay flag alone.
    EXPECT_FALSE(Manager().PlayFromMap(5));
    EXPECT_FALSE(Manager().PlayFromMap(-1));
    EXPECT_EQ(Manager().CurrentLevelIndex(), 4);
    EXPECT_FALSE(Manager().IsReplay());
    EXPECT_TRUE(Manager().PlayFromMap(4)) << "the saved level is played as itself";
    world.Step();
    EXPECT_FALSE(Manager().IsReplay());
}

}  // namespace
}  // namespace Brimvale
