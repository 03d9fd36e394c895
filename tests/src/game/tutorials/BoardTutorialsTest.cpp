// The first upgrade board's two tutorials, played with the mouse on the real board level.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/NumberFormat.h"
#include "src/game/level/Level.h"
#include "src/game/tutorials/TT_FirstMergeTutorial.h"
#include "src/game/tutorials/TT_FirstUpgradeTutorial.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"
#include "src/ui/UpgradePanelLocal.h"
#include "tests/common/ParamNames.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/upgrades/BoardWorld.h"

namespace Brimvale::board_test {
namespace {

using T = TutorialType;

// Drives the first upgrade board in a built game scene with real drags, and checks after a move
// what the hand and the text show, whether the panel's two buttons are visible and which tutorial
// numbers the preferences hold. Level, gold and stored progress go into the save before the scene
// is built; changes to the authored offers go in after the build but before the first steps. In
// the stored list 50 is FirstUpgrade and 51 is FirstUpgradeMerge. Placing two pieces stores 50,
// and the merge, or the lack of a possible one, stores 51 and gives the buttons back.
struct BoardTutorials : BoardWorld {
    // One of these changes the authored board's offers.
    BoardTutorials() : BoardWorld(testing_support::GameWorld::OwnContent{}) {}

    // A new player's first board: the first board level, nothing on the board.
    void OpenFirstBoard(float gold, bool tutorialsOff = false) {
        SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
        SaveLoadManager::SetMoney(gold);
        world.BuildGameScene();
        // The switch is set between the build and the first steps, so that it is in place before
        // the tutorials get a frame in which to show.
        TutorialManager::Instance()->disableTutorial = tutorialsOff;
        world.Step(2);
        // A fatal assertion inside a helper ends only the helper: the calling test runs on, so
        // failures after this one may just be its consequences.
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
    }
    TutorialManager& Tutorials() { return *TutorialManager::Instance(); }
    ScreenSpaceTextPanel& Overlay() { return *Manager().GetLevelManagerLocalCanvas().screenSpaceTextPanel; }
    TutorialImageMoving& Hand() { return *Overlay().TutorialImageMoving; }
    TutorialTextInfo& Text() { return *Overlay().TutorialTextInfo; }
    UpgradePanelLocal& Panel() {
        return *Manager().GetLevelManagerLocalCanvas().upgradePanel->GetComponent<UpgradePanelLocal>();
    }
    // Both buttons must be active for true, so false means that at least one is hidden, not
    // necessarily both.
    bool ButtonsShown() {
        return Panel().startButton->gameObject().ActiveSelf() &&
               Panel().createButton->gameObject().ActiveSelf();
    }
    // The default text "(none)" tells a save that was never written from one that holds an empty
    // list.
    static std::string Stored() { return engine::PlayerPrefs::GetString(TutorialManager::SaveKey, "(none)"); }
    // The offset is added in world space before the projection, so its length on screen depends on
    // the camera.
    engine::Vector2 Aimed(engine::Vector3 _world) {
        return ScreenOf(_world + TT_FirstUpgradeTutorial::kPointerOffset);
    }
    // Compares the hand's start and end in screen space, on x and y only, within half a pixel.
    void ExpectHand(engine::Vector3 from, engine::Vector3 to) {
        ASSERT_TRUE(Hand().gameObject().ActiveInHierarchy());
        EXPECT_NEAR(glm::distance(engine::Vector2(Hand().FirstPoint()), Aimed(from)), 0.0f, 0.5f);
        EXPECT_NEAR(glm::distance(engine::Vector2(Hand().SecondPoint()), Aimed(to)), 0.0f, 0.5f);
    }
    engine::Vector3 Place(std::size_t i) { return Board().powerUpPositions.at(i).pos->Position(); }
    engine::Vector3 CellAt(int i) { return Cell(i).transform().Position(); }
};

// The short offer belongs to the board, not to the tutorial: with tutorials disabled there are
// still two pieces, and the third slot, index 2, hides its price.
TEST_F(BoardTutorials, AFirstBoardOffersTwoPiecesAndHidesTheThirdPriceEvenWithTutorialsOff) {
    OpenFirstBoard(500.0f, true);
    EXPECT_EQ(Board().readyToPlacePowerUps.size(), 2u);
    EXPECT_FALSE(Board().powerUpPositions[2].goldText->gameObject().ActiveSelf());
    EXPECT_FALSE(Hand().gameObject().ActiveInHierarchy()) << "switched off: no tutorial shown";
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(BoardTutorials, ABoardWithASavedPieceIsNoFirstBoard) {
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(500.0f);
    // Must run before the scene is built; it is what makes the same level and gold yield three
    // offers and no FirstUpgrade tutorial.
    testing_support::MarkFirstBoardDone();
    world.BuildGameScene();
    world.Step(2);
    EXPECT_FALSE(Tutorials().CanTutorialActivate(T::FirstUpgrade));
    EXPECT_EQ(Board().readyToPlacePowerUps.size(), 3u);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(Text().gameObject().ActiveInHierarchy());
}

struct GoldTopUp : BoardTutorials, ::testing::WithParamInterface<float> {};

TEST_P(GoldTopUp, TheFirstBoardLeavesEnoughGoldForBothOfferedPieces) {
    OpenFirstBoard(GetParam());
    const float offered = Offered(0).GetPowerUpCost() + Offered(1).GetPowerUpCost();
    // The gold is raised to the larger of kLeastGold and the price of both offers, and is not
    // lowered. Were the two offers to cost 80 together and kLeastGold less, a start of 20 would
    // become 80 while 500 would stay 500.
    const float least = std::max(TT_FirstUpgradeTutorial::kLeastGold, offered);
    EXPECT_FLOAT_EQ(Gold(), std::max(GetParam(), least));
    EXPECT_EQ(Panel().upgradeMoneyText->GetText(), engine::Format("{0:f0}", Gold())) << "the label follows";
}

INSTANTIATE_TEST_SUITE_P(Tutorials, GoldTopUp, ::testing::Values(0.0f, 20.0f, 69.0f, 500.0f),
                         [](const auto& gold) { return testing_support::GoldName(gold.param); });

TEST_F(BoardTutorials, TwoPlacementsEndTheFirstTutorialAndAMergeEndsTheSecond) {
    OpenFirstBoard(500.0f);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(Text().fullText, TT_FirstUpgradeTutorial::kText);
    ExpectHand(Place(0), CellAt(0));

    Drag(Offered(0), Cell(0));
    ASSERT_TRUE(OnCell(0));
    ExpectHand(Place(1), CellAt(1));
    EXPECT_EQ(Stored(), "(none)");

    // The hand suggests cell 1, but the piece goes to cell 5 and still counts: the tutorial asks
    // for a second placement, not for the suggested cell. The merge hand must therefore start from
    // where the pieces really stand.
    Drag(Offered(1), Cell(5));
    ASSERT_TRUE(OnCell(5));
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[50]})");
    EXPECT_FALSE(ButtonsShown()) << "hidden until the merge";
    // The save and the buttons are right straight after the drop; the merge tutorial's line and
    // hand are looked at only after this short wait.
    world.Seconds(0.4f);
    EXPECT_EQ(Text().fullText, TT_FirstMergeTutorial::kText);
    ExpectHand(OnCell(0)->transform().Position(), OnCell(5)->transform().Position());

    ASSERT_TRUE(OnCell(0)->CanMerge(*OnCell(5), OnCell(5)->currentLevel)) << "the first board offers a pair";
    // The piece from cell 5 is dropped on the one in cell 0, so the result stays in cell 0: two
    // level-1 pieces make one of level 2.
    Drag(*OnCell(5), Cell(0));
    ASSERT_TRUE(OnCell(0));
    EXPECT_EQ(OnCell(0)->currentLevel, 2);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[50,51]})");
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(Hand().gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Text().gameObject().ActiveInHierarchy());
    // The lesson bought the whole offer: a new one comes, free, so there is something to buy.
    const float gold = Gold();
    EXPECT_FALSE(Board().readyToPlacePowerUps.empty()) << "the offer row is not left empty";
    EXPECT_FLOAT_EQ(Gold(), gold);
    // The index is 1 when there are two or more prices and 0 when there is one: three prices give
    // min(1, 2) = 1, a single price gives min(1, 0) = 0. The list must not be empty, or size() - 1
    // wraps round and at(1) throws.
    EXPECT_FLOAT_EQ(Board().GetCreateCost(), Board().powerUpCreateCosts.at(std::min<std::size_t>(
                                                 1, Board().powerUpCreateCosts.size() - 1)))
        << "Reroll's price where the first offer left it";
}

TEST_F(BoardTutorials, MergingTheSecondOfferedPieceOntoTheFirstEndsBothAtOnce) {
    OpenFirstBoard(500.0f);
    Drag(Offered(0), Cell(0));
    ASSERT_TRUE(OnCell(0));
    // Index 1 still names the second offer after the first has gone to the board: the offer's
    // indices do not move up.
    PowerUps& second = Offered(1);
    ASSERT_TRUE(OnCell(0)->CanMerge(second, second.currentLevel));
    // This one drag is both the second placement and the merge, so 50 and 51 are stored together
    // and the merge tutorial's line is not left on screen.
    Drag(second, Cell(0));
    EXPECT_EQ(OnCell(0)->currentLevel, 2);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[50,51]})");
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(Text().gameObject().ActiveInHierarchy());
}

TEST_F(BoardTutorials, WithNoTwoPiecesThatCouldMergeTheMergeTutorialGivesTheButtonsBack) {
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(500.0f);
    world.BuildGameScene();
    // The level's own controller is edited here because it must exist first, and because the offer
    // is made during the steps that follow.
    PowerUpController& authored = *Manager().levels[testing_support::kFirstBoardLevel]->powerUpController;
    authored.powerUpCheckers.clear();
    authored.metaPowerUps = {{&Definition(0), 1}, {&Definition(3), 1}};
    world.Step(2);
    ASSERT_FALSE(Offered(0).CanMerge(Offered(1), Offered(1).currentLevel));
    Drag(Offered(0), Cell(0));
    // The second placement stores 50; the merge tutorial then finds no pair and completes itself,
    // so 51 is stored without a merge.
    Drag(Offered(1), Cell(1));
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[50,51]})");
    EXPECT_TRUE(ButtonsShown()) << "a player could never leave the board otherwise";
}

// Equal definitions of unequal levels cannot merge either: a level-1 piece placed and moved
// (two placements) beside an offered level-2 piece of its own kind leaves nothing to merge.
TEST_F(BoardTutorials, PiecesOfOneKindButUnequalLevelsAreNoMergeForTheMergeTutorial) {
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(500.0f);
    world.BuildGameScene();
    PowerUpController& authored = *Manager().levels[testing_support::kFirstBoardLevel]->powerUpController;
    authored.powerUpCheckers = {{0, 2, {{0, 2}}}};  // no level-2 coffee piece: one is offered first
    // With a single definition to draw from, both offers are of one kind and only their levels
    // keep them from merging.
    authored.metaPowerUps = {{&Definition(0), 1}};
    world.Step(2);
    ASSERT_EQ(Offered(0).currentLevel, 2);
    ASSERT_EQ(Offered(1).currentLevel, 1);
    // The reference is kept because the same piece is dragged twice, the second time from cell 0
    // and no longer from the offer.
    PowerUps& low = Offered(1);
    Drag(low, Cell(0));
    Drag(low, Cell(1));
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[50,51]})");
    EXPECT_TRUE(ButtonsShown());
}

// A first board left after the two placements, without a win: the board saved nothing, so
// the first tutorial shows again (completion is not what it asks), while the merge
// tutorial, found waiting at scene start with no level yet, is closed.
TEST_F(BoardTutorials, AMergeTutorialLeftUnfinishedInAnEarlierRunIsClosedAtTheNextStart) {
    engine::PlayerPrefs::SetString(TutorialManager::SaveKey, R"({"CompletedTutorials":[50]})");
    OpenFirstBoard(500.0f);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[50,51]})");
    EXPECT_TRUE(Tutorials().CanTutorialActivate(T::FirstUpgrade))
        << "the first board still offers two pieces";
    EXPECT_EQ(Board().readyToPlacePowerUps.size(), 2u);
    // Armed although 50 is in the stored list: for this tutorial the list alone does not tell
    // whether it will run.
    EXPECT_TRUE(Tutorials().GetTutorialByType(T::FirstUpgrade).Armed());
    EXPECT_TRUE(Hand().gameObject().ActiveInHierarchy());
    EXPECT_FALSE(ButtonsShown());
}

}  // namespace
}  // namespace Brimvale::board_test
