// The built-in player's board moves while a tutorial's hand shows what to drag.
#include <gtest/gtest.h>

#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UpgradePanelLocal.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/upgrades/BoardWorld.h"
#include "tools/autoplay/BoardPlan.h"

namespace Brimvale::board_test {
namespace {

// Asks BoardPlan for one move on the board as it stands and compares both ends of the gesture, in
// screen coordinates, with where the piece and the cell are now.
struct TutorialBoardPlan : BoardWorld {
    std::optional<BoardGesture> NextMove() {
        const auto& panel =
            *Manager().GetLevelManagerLocalCanvas().upgradePanel->GetComponent<UpgradePanelLocal>();
        bool isReroll = false;
        return BoardPlan::Next(world.scene(), Current(), panel, 0, isReroll);
    }
    void ExpectDrag(const std::optional<BoardGesture>& move, const PowerUps& piece, const Slot& cell) {
        // The ASSERT leaves just this helper, which is enough to keep the lines below from reading
        // an empty move.
        ASSERT_TRUE(move && move->drag);
        EXPECT_NEAR(glm::distance(move->from, ScreenOf(piece)), 0.0f, 0.5f);
        EXPECT_NEAR(glm::distance(move->to, ScreenOf(cell)), 0.0f, 0.5f);
    }
};

TEST_F(TutorialBoardPlan, ItMakesTheDragTheHandShowsEvenWhereItsGoldReserveWouldWait) {
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(20.0f);  // topped up to what the two offered pieces cost
    world.BuildGameScene();
    world.Step(2);
    ExpectDrag(NextMove(), Offered(0), Cell(0));
    // Next proposes a move without making it, so the test drags the first piece itself before
    // asking for the second.
    Drag(Offered(0), Cell(0));
    ASSERT_TRUE(OnCell(0));
    // Shows that the reserve rule alone would refuse the second piece, so the drag expected below
    // has to come from the hand.
    ASSERT_LT(Gold() - BoardPlan::kReserve, Offered(1).GetPowerUpCost())
        << "on its own it would keep the gold";
    ExpectDrag(NextMove(), Offered(1), Cell(1));
}

}  // namespace
}  // namespace Brimvale::board_test
