// The level-end line tells the outcome the level had, however it ended: won by the debug
// key with little gold, failed at time-out, won after extra time.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {
namespace {

struct LevelResultLogTest : ::testing::Test {
    testing_support::GameWorld world;

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }
    const std::vector<LevelResult>& Results() { return world.scene().System<LevelResultLog>().Results(); }
    void StartFirstLevel() {
        Results();  // the log watches from the scene's first frame, as in the executable
        world.BuildGameScene();
        world.Seconds(0.5f);
        ASSERT_TRUE(Current().EnabledTimer);
    }
};

TEST_F(LevelResultLogTest, AWinByTheDebugKeyIsToldAsWonThoughTheGoldFellShort) {
    StartFirstLevel();
    world.scene().System<engine::Input>().InjectKeyDown(engine::KeyCode::W);
    world.Step();
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_TRUE(Results()[0].won);
    EXPECT_LT(Results()[0].earned, Results()[0].target);
    EXPECT_EQ(Results()[0].Line().rfind("level 1: won, earned 0,", 0), 0u) << Results()[0].Line();
}

TEST_F(LevelResultLogTest, ATimeOutShortOfTheTargetFailsAndAWinAfterExtraTimeIsWon) {
    StartFirstLevel();
    Current()._remainTime = 0.01f;
    world.Step(2);
    ASSERT_EQ(Results().size(), 1u);
    EXPECT_FALSE(Results()[0].won);
    EXPECT_EQ(Results()[0].Line().rfind("level 1: failed,", 0), 0u) << Results()[0].Line();

    Manager().AddExtraTimeState();
    world.Step();
    Current().GoldEarnedFromTip(Current().levelOptions.goldTarget);
    world.Step();
    ASSERT_EQ(Results().size(), 2u);
    EXPECT_TRUE(Results()[1].won);
    EXPECT_EQ(Results()[1].levelNumber, 1);
}

}  // namespace
}  // namespace Brimvale
