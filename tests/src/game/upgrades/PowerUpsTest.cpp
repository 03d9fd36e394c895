// The drop rules of a board piece, dragged with the mouse through the finger tracker: what
// goes back where it came from, what is bought, and what the player is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/game/upgrades/InputHandler.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/src/game/upgrades/BoardWorld.h"

namespace Brimvale::board_test {
namespace {

using Drops = BoardWorld;

// Only a label whose whole text equals the given string counts, so a longer text that merely
// contains it is not found. The count lets one test check both that a message shows exactly once
// and, later, that it has gone.
int TextsReading(engine::Scene& scene, const std::string& text) {
    int count = 0;
    for (const engine::Text* label : scene.FindObjectsOfType<engine::Text>())
        if (label->GetText() == text) ++count;
    return count;
}

// The board opens with 59 gold against a price of 60, so the drop misses the price by a single
// coin. Everything checked after it, from the text to the position, belongs to a refusal and not
// to a bad target: the target cell is empty.
TEST_F(Drops, TooLittleGoldSaysSoAtThePieceAndSendsItBackUncharged) {
    OpenBoard(59.0f);
    PowerUps& piece = Offered(0);
    ASSERT_FLOAT_EQ(piece.GetPowerUpCost(), 60.0f);
    // Taken before the drag, since the piece's own position is the only record of where the offer
    // stood.
    const engine::Vector3 start = piece.transform().Position();
    Drag(piece, Cell(2));
    EXPECT_EQ(TextsReading(world.scene(), PowerUps::kNotEnoughGold), 1);
    const auto played = world.PlayedSounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "PowerUpRefused"), 1) << "and is heard";
    EXPECT_EQ(std::count(played.begin(), played.end(), "PowerUpBought"), 0);
    EXPECT_EQ(Cell(2).CurrentItem(), nullptr);
    EXPECT_FALSE(piece.onTheField);
    EXPECT_NEAR(glm::distance(piece.transform().Position(), start), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Gold(), 59.0f);
    // The wait of 1.2 seconds runs just past the one second the text stays, so a text that lingers
    // noticeably longer fails here.
    world.Seconds(1.2f);
    EXPECT_EQ(TextsReading(world.scene(), PowerUps::kNotEnoughGold), 0) << "the text lasts a second";
}

// The first of the twelve drops buys the piece and the other eleven move it from cell to cell.
// Gold is compared only after the loop, so a charge on any move would show up as more than one
// price missing from the 500.
TEST_F(Drops, APieceLandsOnTheCellUnderThePointerWhereverItIsDrawn) {
    // The lifted piece is drawn well above the pointer; the cell the player points at counts.
    OpenBoard(500.0f);
    PowerUps& piece = Offered(0);
    const float price = piece.GetPowerUpCost();
    const int cells = static_cast<int>(Grid().slots.size());
    ASSERT_EQ(cells, 12);
    for (int cell = 0; cell < cells; ++cell) {
        // The start point is worked out anew each round, because the piece now lies on the cell of
        // the previous round.
        DragMouse(ScreenOf(piece), ScreenOf(Cell(cell)));
        EXPECT_EQ(Cell(cell).CurrentItem(), &piece) << "cell " << cell;
        EXPECT_EQ(piece.slotIndex, cell);
    }
    EXPECT_FLOAT_EQ(Gold(), 500.0f - price) << "bought once, then only moved";
}

// The saved board puts a level-2 and a level-1 piece of definition 0 on cells 0 and 1, and a
// level-1 piece of definition 3 on cell 2. The three drops all aim at cell 1 and each breaks one
// condition for a merge: equal level, equal definition, two separate pieces.
TEST_F(Drops, ADropThatCannotMergeOrMissesTheBoardGoesBack) {
    OpenBoard(
        500.0f,
        R"({"PowerUpSaves":[{"powerUpId":0,"level":2,"slotIndex":0},{"powerUpId":0,"level":1,"slotIndex":1},{"powerUpId":3,"level":1,"slotIndex":2}]})");
    PowerUps& high = *OnCell(0);
    PowerUps& low = *OnCell(1);
    PowerUps& other = *OnCell(2);
    const struct {
        PowerUps* dragged;
        int target;
        const char* why;
    } cases[] = {{&high, 1, "a level-2 piece onto a level-1 one"},
                 {&other, 1, "a piece of another definition"},
                 {&low, 1, "its own cell"}};
    for (const auto& c : cases) {
        // Read before the drag, so that the checks look at the cell the piece came from even if
        // the drop changed its index.
        const int from = c.dragged->slotIndex;
        Drag(*c.dragged, Cell(c.target));
        EXPECT_EQ(OnCell(from), c.dragged) << c.why;
        EXPECT_TRUE(Cell(from).IsFull()) << c.why;
        EXPECT_EQ(high.currentLevel, 2) << c.why;
        EXPECT_EQ(low.currentLevel, 1) << c.why;
    }
    EXPECT_EQ(OnCell(1), &low);
    EXPECT_EQ(Board().placedPowerUps.size(), 3u);

    PowerUps& offered = Offered(1);
    // An offered piece has no cell to return to, so its world position is compared instead. The
    // unchanged 500 gold shows that missing the board costs nothing.
    const engine::Vector3 start = offered.transform().Position();
    DragMouse(ScreenOf(offered), ScreenOf(offered) + engine::Vector2(0.0f, 400.0f));  // up into the café
    EXPECT_NEAR(glm::distance(offered.transform().Position(), start), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Gold(), 500.0f);
}

TEST_F(Drops, TheCellUnderADraggedPieceLightsUpByWhatTheDropWouldDo) {
    OpenBoard(
        500.0f,
        R"({"PowerUpSaves":[{"powerUpId":0,"level":1,"slotIndex":1},{"powerUpId":3,"level":1,"slotIndex":2}]})");
    PowerUps& piece = Offered(0);
    // The expected lights hold only for a piece of definition 0: cell 0 is empty and shows ready,
    // cell 1 holds its level-1 twin and shows merge, and cell 2 holds definition 3 and shows
    // neither.
    ASSERT_EQ(piece.currentPowerUpSO->id, 0);
    const auto lit = [](Slot& cell) {
        return std::pair{cell.readyHighlight->ActiveSelf(), cell.mergeHighlight->ActiveSelf()};
    };
    const struct {
        int cell;
        std::pair<bool, bool> readyAndMerge;
    } cases[] = {{0, {true, false}}, {1, {false, true}}, {2, {false, false}}};
    for (const auto& c : cases) {
        const engine::Vector2 from = ScreenOf(piece);
        const engine::Vector2 to = ScreenOf(Cell(c.cell));
        // The pointer is driven by hand here because the highlights have to be read while the
        // button is still down.
        engine::Input& input = world.scene().System<engine::Input>();
        input.InjectPointerMove(from);
        input.InjectPointerDown(0, from);
        world.Step();
        // The pointer moves in sixths of the way, one frame each, and the last step, 6/6, lands
        // exactly on the cell's point.
        for (int i = 1; i <= 6; ++i) {
            input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 6.0f));
            world.Step();
        }
        EXPECT_EQ(lit(Cell(c.cell)), c.readyAndMerge) << "cell " << c.cell;
        // Going back before the release also leaves the piece on offer, so the next case starts
        // from the same board.
        input.InjectPointerMove(from);  // back to the offer row: nothing is bought
        world.Step();
        input.InjectPointerUp(0, from);
        world.Step(2);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(lit(Cell(i)), std::pair(false, false)) << "after the drop, cell " << i;
    }
}

// The two cases sit on either side of the limit: 9 pixels do not lift the piece, while exactly 10
// already do.
TEST_F(Drops, AFingerThatMovesLessThanTheThresholdChangesNothing) {
    const struct {
        float pixels;
        bool dragged;
    } cases[] = {{9.0f, false}, {10.0f, true}};
    for (const auto& c : cases) {
        OpenBoard(500.0f);
        PowerUps& piece = Offered(0);
        const engine::Vector3 start = piece.transform().Position();
        const engine::Vector2 from = ScreenOf(piece);
        engine::Input& input = world.scene().System<engine::Input>();
        input.InjectPointerMove(from);
        input.InjectPointerDown(0, from);
        world.Step();
        input.InjectPointerMove(from + engine::Vector2(0.0f, c.pixels));
        world.Step();
        // A lifted piece is drawn higher, so a rise of more than half a unit tells a drag from a
        // mere press. It is read before the release, after which both cases look the same.
        const bool lifted = piece.transform().Position().y > start.y + 0.5f;
        EXPECT_EQ(lifted, c.dragged) << c.pixels << " px";
        input.InjectPointerUp(0, from + engine::Vector2(0.0f, c.pixels));
        world.Step(2);
        EXPECT_NEAR(glm::distance(piece.transform().Position(), start), 0.0f, 1e-4f) << c.pixels << " px";
        EXPECT_FALSE(piece.onTheField);
        EXPECT_FLOAT_EQ(Gold(), 500.0f);
    }
}

TEST_F(Drops, APressOverTheInterfaceNeverPicksUpAPiece) {
    OpenBoard(500.0f);
    PowerUps& piece = Offered(0);
    // Slide the piece under the Reroll button, so that a press there also meets the piece.
    const auto* reroll =
        Manager().GetLevelManagerLocalCanvas().upgradePanel->GetComponentInChildren<engine::Button>();
    ASSERT_NE(reroll, nullptr);
    const engine::Vector2 button = reroll->GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    // The piece is moved along its own height to where the ray through the button's centre crosses
    // it. With a ray starting at height 10, a direction of -0.5 in y and an anchor at height 1,
    // the distance along the ray is (1 - 10) / -0.5 = 18.
    const engine::Ray ray = Camera().ScreenPointToRay(button);
    const engine::Vector3 anchor = piece.AnchorPosition();
    const float along = (anchor.y - ray.origin.y) / ray.direction.y;
    piece.transform().SetPosition(piece.transform().Position() + (ray.GetPoint(along) - anchor));
    // Without this check the test could pass simply because the press missed the piece.
    ASSERT_NEAR(glm::distance(ScreenOf(piece), button), 0.0f, 1.0f);

    engine::Input& input = world.scene().System<engine::Input>();
    input.InjectPointerMove(button);
    input.InjectPointerDown(0, button);
    world.Step();
    EXPECT_EQ(InputHandler::Instance()->DraggingItem(), nullptr);
    // The pointer then travels 200 pixels, far beyond the 10 that start a drag, so a piece picked
    // up late would be noticed too.
    input.InjectPointerMove(button + engine::Vector2(0.0f, 200.0f));
    world.Step();
    input.InjectPointerUp(0, button + engine::Vector2(0.0f, 200.0f));
    world.Step(2);
    EXPECT_TRUE(Board().placedPowerUps.empty());
    EXPECT_FLOAT_EQ(Gold(), 500.0f);
}

}  // namespace
}  // namespace Brimvale::board_test
