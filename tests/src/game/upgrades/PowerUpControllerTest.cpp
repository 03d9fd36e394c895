// The board's economy on the real first board level: offers and their prices, the
// checkers' scripted offers, buying, the highest piece per definition, and the saved
// board — written in its compact form on a win, rebuilt for free, and read defensively.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/audio/HapticsSystem.h"
#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/render/ParticleSystem.h"
#include "src/game/flow/FlowTypes.h"
#include "src/game/level/Level.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/upgrades/UpgradeTypes.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/upgrades/BoardWorld.h"

namespace Brimvale::board_test {
namespace {

// Checks the board's buying, offering and saving on the real first board level, mostly by what is
// left in gold, counters and the saved text. OpenBoard leaves the level in its upgrade phase with
// the first offer made; the tests then drag pieces or call CreatePowerUps, or hand OpenBoard a
// saved board and look at what was rebuilt. A change to the level in Manager().levels takes effect
// on the next board loaded from it, while a change through Board() is made to the current run. The
// last test needs no game: it loads small JSON files into an asset database and looks for the
// errors.
struct Controller : BoardWorld {
    // Some of these change the authored board's prices and offers.
    Controller() : BoardWorld(testing_support::GameWorld::OwnContent{}) {}

    // Counts over the whole test so far, so later expectations are running totals: one purchase
    // gives 1, a second gives 2.
    int Played(const char* sound) {
        const auto played = world.PlayedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
    // The cast is unchecked: it holds only while the test world runs on the recording backend.
    engine::RecordingHapticsBackend& Haptics() {
        return static_cast<engine::RecordingHapticsBackend&>(
            world.scene().System<engine::HapticsSystem>().Backend());
    }
};

TEST_F(Controller, EachCreationCostsTheNextAuthoredPriceAndTheLastOneHolds) {
    OpenBoard(1000.0f);
    // The table below is worked out from these prices, so a change in the level's content stops
    // the test here.
    ASSERT_EQ(Board().powerUpCreateCosts, (std::vector<float>{0.0f, 50.0f, 100.0f}));
    // Row 0 is the state OpenBoard leaves: the free creation has been made and the index is 1.
    // Each later row is one more creation, costing 50, 100 and 100, so 1000 goes to 950, 850 and
    // 750. Past the end of the list the last price stays.
    const struct {
        float goldAfter;
        int index;
        float nextPrice;
    } presses[] = {{1000.0f, 1, 50.0f}, {950.0f, 2, 100.0f}, {850.0f, 3, 100.0f}, {750.0f, 4, 100.0f}};
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        if (i > 0) Board().CreatePowerUps();
        EXPECT_FLOAT_EQ(Gold(), presses[i].goldAfter) << "creation " << i;
        EXPECT_EQ(Board().CreateButtonIndex(), presses[i].index);
        EXPECT_FLOAT_EQ(Board().GetCreateCost(), presses[i].nextPrice);
        EXPECT_EQ(Board().readyToPlacePowerUps.size(), 3u);
    }
    EXPECT_FLOAT_EQ(Board().MoneySpentOnPowerUps(), 250.0f);
    EXPECT_EQ(Played("PowerUpBought"), 3) << "each paid offer; the board's free first one is silent";

    // A press the gold cannot pay for is refused aloud and changes nothing.
    SaveLoadManager::SetMoney(10.0f);
    // The price stands at 100 against 10 gold. A player's press sounds its refusal, unlike the
    // board's own first creation, and the index must not move on.
    Board().RerollPressed();
    EXPECT_EQ(Played("PowerUpRefused"), 1);
    EXPECT_EQ(Board().CreateButtonIndex(), 4);
    EXPECT_FLOAT_EQ(Gold(), 10.0f);
}

TEST_F(Controller, TooLittleGoldForTheFirstCreationOffersNothingAndTakesNothing) {
    // A first price of 200 against 150 gold: the level's own prices, made dearer.
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(150.0f);
    // Built by hand instead of through OpenBoard, because the new prices must be in the level
    // before the two steps below start it and try the first offer.
    world.BuildGameScene();
    Manager().levels = {Manager().levels[testing_support::kFirstBoardLevel]};
    Manager().levels[0]->powerUpController->powerUpCreateCosts = {200.0f, 50.0f};
    world.Step(2);
    EXPECT_TRUE(Board().readyToPlacePowerUps.empty());
    EXPECT_FLOAT_EQ(Gold(), 150.0f);
    // A creation that could not be paid does not count: the index stays 0, so the first price of
    // 200 is still the one asked.
    EXPECT_EQ(Board().CreateButtonIndex(), 0);
    EXPECT_FLOAT_EQ(Board().GetCreateCost(), 200.0f);
    EXPECT_EQ(Played("PowerUpRefused"), 0) << "nobody pressed anything";
}

TEST_F(Controller, UnmetCheckersPutTheirOffersAheadOfTheQueue) {
    // The checker wants definition 4 at exactly level 1: an empty board leaves it unmet, and so
    // does a board that has the piece at level 2.
    const struct {
        const char* board;
        bool met;
    } cases[] = {{R"({"PowerUpSaves":[]})", false},
                 {R"({"PowerUpSaves":[{"powerUpId":4,"level":2,"slotIndex":0}]})", false},
                 {R"({"PowerUpSaves":[{"powerUpId":4,"level":1,"slotIndex":0}]})", true}};
    OpenBoard(1000.0f);
    // The OpenBoard above has put the level in place to be edited here; each OpenBoard in the loop
    // starts a new run from it.
    PowerUpController& authored = *Manager().levels.front()->powerUpController;
    authored.powerUpCheckers = {{4, 1, {{4, 1}, {7, 2}}}};
    const std::vector<PowerUpOrder> queue = authored.metaPowerUps;
    for (const auto& c : cases) {
        OpenBoard(1000.0f, std::string(c.board));
        const auto& offer = Board().readyToPlacePowerUps;
        ASSERT_EQ(offer.size(), 3u) << c.board;
        const auto expect = [&](std::size_t place, const PowerUpSO* definition, int level) {
            EXPECT_EQ(offer[place]->currentPowerUpSO, definition) << c.board << " place " << place;
            EXPECT_EQ(offer[place]->currentLevel, level) << c.board << " place " << place;
        };
        if (c.met) {
            for (std::size_t i = 0; i < 3; ++i) expect(i, queue[i].powerUpSo, queue[i].level);
            continue;
        }
        // The checker's two offers take the first places, and the queue begins with its own first
        // entry at the third, so no queued piece is lost.
        expect(0, &Definition(4), 1);
        expect(1, &Definition(7), 2);
        expect(2, queue[0].powerUpSo, queue[0].level);
    }
}

TEST_F(Controller, BuyingMovingAndMergingChargeOnlyOfferedPieces) {
    // Just the price of the first piece, so the purchase must also work when it leaves no gold.
    OpenBoard(60.0f);
    PowerUps& first = Offered(0);
    const float price = first.GetPowerUpCost();
    ASSERT_FLOAT_EQ(price, 60.0f) << "a level-1 coffee speed piece";
    Drag(first, Cell(0));
    EXPECT_EQ(OnCell(0), &first);
    EXPECT_FLOAT_EQ(Gold(), 0.0f) << "exactly the price leaves nothing";
    EXPECT_EQ(Played("PowerUpMerged"), 1) << "a placement sounds";
    EXPECT_EQ(Played("PowerUpBought"), 1) << "and so does the purchase";
    EXPECT_EQ(Haptics().Events().size(), 1u) << "and is felt";
    EXPECT_FLOAT_EQ(Board().MoneySpentOnPowerUps(), 60.0f);
    EXPECT_EQ(Board().placedPowerUps.size(), 1u);

    Drag(first, Cell(5));  // moving is free and frees the old cell
    EXPECT_EQ(OnCell(5), &first);
    EXPECT_EQ(Cell(0).CurrentItem(), nullptr);
    EXPECT_FALSE(Cell(0).IsFull());
    EXPECT_EQ(first.slotIndex, 5);
    EXPECT_FLOAT_EQ(Board().MoneySpentOnPowerUps(), 60.0f);
    EXPECT_EQ(Played("PowerUpBought"), 1) << "moving buys nothing";

    // The first purchase took all the gold, and the merge has to pay for the offered piece.
    SaveLoadManager::SetMoney(60.0f);
    PowerUps& second = Offered(1);
    ASSERT_EQ(second.currentPowerUpSO, first.currentPowerUpSO) << "the level's checker offers a second one";
    Drag(second, Cell(5));  // merge: the offered piece is paid, the board piece goes up a level
    world.Step();
    EXPECT_EQ(OnCell(5), &first);
    EXPECT_EQ(first.currentLevel, 2);
    EXPECT_EQ(first.levelText->GetText(), "2");
    const auto puffs = world.scene().FindObjectsOfType<engine::ParticleSystem>();
    EXPECT_TRUE(std::any_of(puffs.begin(), puffs.end(), [](const engine::ParticleSystem* p) {
        return p->gameObject().Name() == "MergeParticle";
    })) << "the merge puffs";
    EXPECT_FLOAT_EQ(Gold(), 0.0f);
    // 60 for each of the two pieces; the move between them added nothing.
    EXPECT_FLOAT_EQ(Board().MoneySpentOnPowerUps(), 120.0f);
    EXPECT_EQ(Played("PowerUpBought"), 2) << "a piece bought onto another is a purchase too";
    // The bought piece went into the one on the cell, so the board still counts one.
    EXPECT_EQ(Board().placedPowerUps.size(), 1u);
    EXPECT_EQ(Board().GetHighestPowerUps(), std::vector<PowerUps*>{&first});
}

TEST_F(Controller, AWonLevelSavesTheBoardCompactlyAndTheNextRunRebuildsItFree) {
    OpenBoard(1000.0f);
    // Cell 5 is filled before cell 0, so the saved text shows that the records are not sorted by
    // cell.
    Drag(Offered(0), Cell(5));
    Drag(Offered(2), Cell(0));
    const float gold = Gold();
    Board().SavePowerUps();
    const std::string saved = engine::PlayerPrefs::GetString(PowerUpController::SaveKey, "");
    // Compared as a whole, so the order of the fields and the absence of spaces are fixed here
    // too.
    EXPECT_EQ(
        saved,
        R"({"PowerUpSaves":[{"powerUpId":0,"level":1,"slotIndex":5},{"powerUpId":3,"level":1,"slotIndex":0}]})");

    NextRun();
    ASSERT_EQ(Board().placedPowerUps.size(), 2u);
    EXPECT_EQ(OnCell(5)->currentPowerUpSO->id, 0);
    EXPECT_EQ(OnCell(0)->currentPowerUpSO->id, 3);
    EXPECT_TRUE(OnCell(0)->onTheField);
    EXPECT_FLOAT_EQ(Gold(), gold) << "the rebuilt board and the free first offer cost nothing";
    // Spending starts from zero in the new run, and rebuilt pieces do not add to it.
    EXPECT_FLOAT_EQ(Board().MoneySpentOnPowerUps(), 0.0f);
}

TEST_F(Controller, ABadSavedRecordIsSkippedAndTheRestIsBuilt) {
    // In order: an unknown definition, a cell past the grid, a cell below zero, a level too low, a
    // level too high, a cell the first record already holds, and a record without its definition.
    const struct {
        const char* record;
    } bad[] = {{R"({"powerUpId":99,"level":1,"slotIndex":1})"},
               {R"({"powerUpId":1,"level":1,"slotIndex":12})"},
               {R"({"powerUpId":1,"level":1,"slotIndex":-1})"},
               {R"({"powerUpId":1,"level":0,"slotIndex":1})"},
               {R"({"powerUpId":1,"level":31,"slotIndex":1})"},
               {R"({"powerUpId":1,"level":2,"slotIndex":4})"},
               {R"({"level":1,"slotIndex":1})"}};
    for (const auto& c : bad) {
        // A good record comes first, so the bad one is piece 1, counted from 0, and the checks can
        // see that the good one survives its neighbour.
        const std::string value =
            std::string(R"({"PowerUpSaves":[{"powerUpId":1,"level":2,"slotIndex":4},)") + c.record + "]}";
        testing_support::ExpectedLog log;
        OpenBoard(100.0f, value);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.record;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Saved board piece 1 (")) << c.record;
        ASSERT_EQ(Board().placedPowerUps.size(), 1u) << c.record;
        EXPECT_EQ(OnCell(4)->currentLevel, 2) << c.record;
        EXPECT_FLOAT_EQ(Gold(), 100.0f) << c.record;
        EXPECT_EQ(engine::PlayerPrefs::GetString(PowerUpController::SaveKey, ""), value)
            << "kept until the next win";
    }
}

TEST_F(Controller, AValueThatDoesNotParseLeavesAnEmptyBoard) {
    // Covers text that is no JSON as well as valid JSON of the wrong shape, such as a number where
    // the list belongs or a list at the top.
    for (const char* value : {"not json", R"({"PowerUpSaves":7})", R"([1,2])", ""}) {
        testing_support::ExpectedLog log;
        OpenBoard(100.0f, std::string(value));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << value;
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, "The saved board (PlacedPowerUps) cannot be read"))
            << value;
        EXPECT_TRUE(Board().placedPowerUps.empty()) << value;
        EXPECT_EQ(Board().readyToPlacePowerUps.size(), 3u) << "the offer is made all the same";
        // The fallback "?" is none of the values, so a key removed while loading would fail here.
        EXPECT_EQ(engine::PlayerPrefs::GetString(PowerUpController::SaveKey, "?"), value);
    }
}

TEST_F(Controller, OnlyTheHighestPieceOfADefinitionIsApplied) {
    OpenBoard(
        100.0f,
        R"({"PowerUpSaves":[{"powerUpId":0,"level":3,"slotIndex":0},{"powerUpId":0,"level":1,"slotIndex":1}]})");
    ProductMachine& coffee =
        *Current().productMachinesController->GetMachineByType(ProductMachineType::CoffeeMachine);
    // Read before the phase is skipped, since that is when the pieces act on the machine.
    const float before = coffee.currentOption().produceTime;
    Manager().SkipUpgradeSelectedPhase();
    // Speed divides the time, and level 3 gives 1.6. Had the level 1 piece with its 1.2 acted too,
    // the divisor would be 1.92.
    EXPECT_FLOAT_EQ(coffee.currentOption().produceTime, before / 1.6f) << "level 3's amount only";
}

TEST_F(Controller, QueueEntriesThatCannotSpawnAreSkippedForGood) {
    OpenBoard(1000.0f, R"({"PowerUpSaves":[{"powerUpId":5,"level":3,"slotIndex":0}]})");
    // The opening offer took entries 0 to 2, so the next creation reads the new queue from entry
    // 3.
    ASSERT_EQ(Board().CountIndex(), 3);
    const PowerUpSO* capped = &Definition(5);  // pancake slots, already at level 3
    const PowerUpSO* speed = &Definition(3);
    Board().metaPowerUps = {{speed, 1}, {speed, 1}, {speed, 1}, {capped, 1}, {capped, 1}, {speed, 2}};
    Board().CreatePowerUps();
    EXPECT_EQ(Offered(0).currentPowerUpSO, speed);
    EXPECT_EQ(Offered(0).currentLevel, 2) << "entries 3 and 4 were skipped";
    // From 3, two skipped entries and the one used bring the index to 6; the other two places find
    // the queue at its end and still count, which makes 8.
    EXPECT_EQ(Board().CountIndex(), 8) << "then the queue is used up and offers are drawn";
}

TEST(PowerUpControllerContent, BrokenBoardsAreContentErrorsWithTheirPlace) {
    // Wraps the fields in a board built on the stock template, so that a case writes only what
    // matters to it.
    const auto board = [](const std::string& fields) {
        return R"({"template": "boards/board", "objects": [{"name": "Board", "components": {"PowerUpController": {)" +
               fields + "}}}]}";
    };
    // p/coffee has a single row, so a queued level 2 lies past its table; p/empty has no row at
    // all and is an error in each case.
    const std::string defs = R"({"assets": [{"id": "p/coffee", "type": "PO_Machine", "fields": {"id": 4,
        "levelData": [{"cost": 10, "effectAmount": 1.2}], "icon": ["coffee"]}},
        {"id": "p/empty", "type": "PO_Machine", "fields": {"id": 5, "levelData": [], "icon": ["coffee"]}}]})";
    // Complete places for the cases whose error lies elsewhere.
    const std::string places =
        R"("powerUpPositions": [{"pos": "."}, {"pos": "."}, {"pos": "."}], "powerUpGo": ".")";
    const struct {
        std::string file;
        std::string json;
        const char* pointer;
    } cases[] = {
        {"board.json", board(R"("powerUpCreateCosts": [])"), "/powerUpCreateCosts"},
        {"board.json",
         board(R"("metaPowerUps": [{"powerUpSo": "p/coffee"}], "powerUpPositions": [{"pos": "."}])"),
         "/powerUpPositions"},
        {"board.json", board(places + R"(, "metaPowerUps": [{"powerUpSo": "p/coffee", "level": 2}])"),
         "/metaPowerUps/0/level"},
        {"board.json", board(places + R"(, "powerUpCheckers": [{"powerUpId": 9, "level": 1}])"),
         "/powerUpCheckers/0/powerUpId"},
        {"board.json",
         board(places +
               R"(, "powerUpCheckers": [{"powerUpId": 4, "level": 1, "powerUpAdders": [{"powerUpId": 8}]}])"),
         "/powerUpCheckers/0/powerUpAdders/0/powerUpId"},
        {"defs.json", board(""), "/levelData"},
    };
    for (const auto& c : cases) {
        engine::AssetDatabase db;
        // The types are registered before Load, which has to know the component and asset types
        // that the JSON names.
        engine::RegisterEngineComponents(db.componentTypes());
        RegisterFlowTypes(db);
        RegisterUpgradeTypes(db);
        const engine::LoadReport report = db.Load({{"board.json", c.json}, {"defs.json", defs}});
        bool found = false;
        // Other errors may come along with the wanted one, p/empty's among them, so one match of
        // the file and part of the pointer is enough.
        for (const auto& error : report.errors)
            found |= error.file == c.file && error.pointer.find(c.pointer) != std::string::npos;
        EXPECT_TRUE(found) << c.pointer << "\n" << ::testing::PrintToString(report.Lines());
    }
}

}  // namespace
}  // namespace Brimvale::board_test
