// The café's room and the machines' looks follow the stage of the level being played.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/StageScenery.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/production/ProductMachinesController.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {
namespace {

// The saved level whose template first belongs to the second stage.
int FirstLevelOfStageOne(const LevelManager& manager) {
    // Goes through the templates in campaign order and gives -1 when none is on stage index 1,
    // which the test turns into a failure before anything is saved.
    for (std::size_t i = 0; i < manager.levels.size(); ++i)
        if (manager.levels[i]->levelOptions.stageIndex == 1) return static_cast<int>(i);
    return -1;
}

TEST(StageScenery, EachStageShowsItsOwnRoomAndMachineLooks) {
    for (const int stage : {0, 1}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Each stage gets a world of its own, so the second pass cannot lean on a room the first
        // one left showing.
        testing_support::GameWorld world;
        world.BuildGameScene();
        const int level = stage == 0 ? 0 : FirstLevelOfStageOne(*LevelManager::Instance());
        ASSERT_GE(level, 0) << "the campaign has no second stage";
        // The scene is built first because the search above needs its LevelManager. The level is
        // then saved before the test runs any frames, and three of them bring up the level with
        // its room.
        SaveLoadManager::SetLevel(level);
        world.Step(3);
        engine::Scene& scene = world.scene();
        const auto* scenery = scene.FindObjectOfType<StageScenery>();
        ASSERT_NE(scenery, nullptr);
        EXPECT_EQ(scenery->ShownStage(), stage);
        // Both rooms are checked for each stage, so showing the two at once fails as well as
        // showing the wrong one.
        EXPECT_EQ(scenery->stages.at(0)->ActiveSelf(), stage == 0);
        EXPECT_EQ(scenery->stages.at(1)->ActiveSelf(), stage == 1);
        const engine::GameObject& machines =
            LevelManager::Require().currentLevel->productMachinesController->gameObject();
        const engine::Transform* coffee = machines.transform().Find("CoffeeMachine/Body");
        ASSERT_NE(coffee, nullptr);
        // The looks are children of the machine's body and switch in the same way as the rooms.
        EXPECT_EQ(coffee->Find("Look0")->gameObject().ActiveSelf(), stage == 0);
        EXPECT_EQ(coffee->Find("Look1")->gameObject().ActiveSelf(), stage == 1);
    }
}

}  // namespace
}  // namespace Brimvale
