// The board's grid: the authoring layout, indexes, and hiding when play starts.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/game/upgrades/SlotCreator.h"
#include "tests/src/game/upgrades/BoardWorld.h"

namespace Brimvale::board_test {
namespace {

TEST(SlotCreator, LaysRowsOutCentredAndTowardsMinusZIndexedRowByRow) {
    engine::Scene scene("Grid");
    Slot& cellTemplate = scene.CreateObject("Cell").AddComponent<Slot>();
    SlotCreator& board = scene.CreateObject("Board").AddComponent<SlotCreator>();
    board.slot = &cellTemplate;
    board.slotCount = {3, 2};
    board.distanceBetweenSlots = {0.5f, 0.5f};
    board.CreateSlots();
    ASSERT_EQ(board.slots.size(), 6u);
    // The step is 1 for the cell plus the 0.5 gap. Column 0 of three sits at (0 - 1) * 1.5 = -1.5,
    // and row 1 at z = -1.5.
    const engine::Vector3 expected[] = {{-1.5f, 0, 0},     {0, 0, 0},     {1.5f, 0, 0},
                                        {-1.5f, 0, -1.5f}, {0, 0, -1.5f}, {1.5f, 0, -1.5f}};
    for (std::size_t i = 0; i < 6; ++i) {
        const engine::Vector3 at = board.slots[i]->transform().LocalPosition();
        EXPECT_NEAR(at.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(at.z, expected[i].z, 1e-5f) << i;
    }
    EXPECT_EQ(board.GetIndexBySlot(board.slots[3].Get()), 3) << "row 1, column 0";
    // A cell that is not on the board, such as the template, gives -1, while an index past the end
    // throws.
    EXPECT_EQ(board.GetIndexBySlot(&cellTemplate), -1);
    EXPECT_THROW(board.GetSlotByIndex(6), std::out_of_range);

    board.slotCount = {2, 0};
    // Calling it again replaces the grid instead of adding to it, so 2 columns by 0 rows leaves
    // neither entries nor child objects.
    board.CreateSlots();
    EXPECT_TRUE(board.slots.empty()) << "no rows, no cells";
    EXPECT_EQ(board.transform().Children().size(), 0u) << "the old cells went";
}

using BoardGrid = BoardWorld;

TEST_F(BoardGrid, TheLevelsBoardIsTheAuthoredLayoutAndHidesWhenPlayStarts) {
    OpenBoard(100.0f);
    SlotCreator& grid = Grid();
    // Other tests on this board address cells 0 to 11, which needs at least 4 by 3.
    ASSERT_GE(grid.slotCount.x, 4);
    ASSERT_GE(grid.slotCount.y, 3);
    ASSERT_EQ(grid.slots.size(), static_cast<std::size_t>(grid.slotCount.x * grid.slotCount.y));
    const float step = 1.0f + grid.distanceBetweenSlots.x;
    for (int i = 0; i < static_cast<int>(grid.slots.size()); ++i) {
        const engine::Vector3 at = Cell(i).transform().LocalPosition();
        // 1.5 is the middle of columns 0 to 3, so this fits a board four columns wide: cell 5 is
        // column 1, row 1, at x = -0.5 * step and z = -step.
        EXPECT_NEAR(at.x, (static_cast<float>(i % grid.slotCount.x) - 1.5f) * step, 1e-3f) << i;
        EXPECT_NEAR(at.z, -static_cast<float>(i / grid.slotCount.x) * step, 1e-3f) << i;
    }
    Manager().SkipUpgradeSelectedPhase();
    world.Seconds(1.2f);
    EXPECT_FALSE(grid.gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Board().powerUpParent->gameObject().ActiveInHierarchy()) << "the offer row goes with it";
}

}  // namespace
}  // namespace Brimvale::board_test
