// The goal card of the upgrade board names the coming level and what it asks, in the
// level's own numbers, each time a board level opens.
#include <gtest/gtest.h>

#include <stdexcept>

#include "src/game/level/Level.h"
#include "src/ui/LevelGoalText.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

struct GoalCard : HudWorld {
    LevelGoalText& Card() {
        auto* card = world.scene().FindObjectOfType<LevelGoalText>();
        if (!card) throw std::runtime_error("no goal card shown");
        return *card;
    }
};

TEST_F(GoalCard, ShowsTheSavedLevelsNumberTargetAndTime) {
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    world.BuildGameScene();
    world.Step();
    ASSERT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
    Current().levelOptions.goldTarget = 612.4f;
    Current().levelOptions.levelTime = 95.0f;
    LevelGoalText& card = Card();
    card.gameObject().SetActive(false);
    card.gameObject().SetActive(true);  // filled afresh when shown
    EXPECT_EQ(card.levelText->GetText(), "Level 3");
    EXPECT_EQ(card.goalText->GetText(), "Earn 612<sprite=0> in 01:35");
}

}  // namespace
}  // namespace Brimvale::hud_test
