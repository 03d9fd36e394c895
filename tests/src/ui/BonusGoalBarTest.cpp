// The bonus goal in the HUD of the real level canvas: announced when play starts, then a
// pill that follows the attempt until the goal is met; a level without one shows nothing.
#include "src/ui/BonusGoalBar.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/ui/InGamePanelLocal.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

struct GoalHud : HudWorld {
    // Level 1, carrying this goal.
    void PlayWithGoal(const BonusGoal& goal) {
        SaveLoadManager::SetLevel(0);
        testing_support::MarkTutorialsSeen();
        world.BuildGameScene();
        Manager().levels.front()->levelOptions.bonusGoal = goal;
        world.Step();
        world.Seconds(1.2f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
        HoldTheLevel();
    }
    BonusGoalBar& Bar() { return *world.scene().FindObjectOfType<BonusGoalBar>(); }
    engine::Vector2 ComboAt() { return Bar().comboBar->AnchoredPosition(); }
};

TEST_F(GoalHud, TheGoalIsAnnouncedThenFollowedUntilItIsMet) {
    PlayWithGoal({BonusGoalType::ServeGuests, 3.0f});
    BonusGoalBar& bar = Bar();
    ASSERT_TRUE(bar.pill->ActiveInHierarchy());
    EXPECT_EQ(bar.text->GetText(), "Serve 3 guests: 0/3");
    ASSERT_TRUE(bar.banner->ActiveInHierarchy());
    EXPECT_EQ(bar.bannerText->GetText(), "Bonus goal: Serve 3 guests");
    world.Seconds(bar.bannerTime);
    EXPECT_FALSE(bar.banner->ActiveInHierarchy()) << "the banner goes after a few seconds";

    for (int i = 0; i < 3; ++i) Current().NoteGuestServed();
    world.Step();
    EXPECT_EQ(bar.text->GetText(), "Serve 3 guests: done!");
    EXPECT_EQ(bar.text->GetColor(), bar.metColor);
}

TEST_F(GoalHud, TheComboBarMovesAsideOnlyWhileAGoalShows) {
    PlayWithGoal({BonusGoalType::LoseNoGuest, 0.0f});
    const engine::Vector2 aside = ComboAt();
    EXPECT_EQ(Bar().text->GetText(), "Lose no guest: 0 lost");
    Current().NoteGuestLost();
    world.Step();
    EXPECT_EQ(Bar().text->GetText(), "Lose no guest: 1 lost");
    EXPECT_EQ(Bar().text->GetColor(), Bar().openColor);

    // The next level has no goal: the pill goes and the combo bar is back where it was.
    Manager().levels.front()->levelOptions.bonusGoal = {};
    Manager().RestartLevel();
    world.Seconds(1.2f);
    EXPECT_FALSE(Bar().pill->ActiveInHierarchy());
    EXPECT_FALSE(Bar().banner->ActiveInHierarchy());
    EXPECT_EQ(ComboAt(), aside - Bar().comboOffset);
}

}  // namespace
}  // namespace Brimvale::hud_test
