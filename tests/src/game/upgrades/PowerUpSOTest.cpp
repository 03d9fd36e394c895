// The power-up definitions: labels and rows, what applying a piece does to the level's
// machines and waiters (and when), whether one more may be offered, and how a piece looks.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "src/game/level/Level.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/upgrades/InputHandler.h"
#include "src/game/upgrades/LevelUpgradeIcons.h"
#include "src/game/upgrades/PO_Machine.h"
#include "src/game/upgrades/PO_Waiter.h"
#include "src/game/waiters/WaiterController.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/upgrades/BoardWorld.h"

namespace Brimvale::board_test {
namespace {

using Definitions = BoardWorld;

// Checks definitions at two depths: labels and row lookup on definitions built in code, and
// effects, offers, looks and texts on the real board level. MachinePowerUp makes a coffee machine
// definition in which each amount becomes one row, so row 0 is level 1. In the level, several
// tests borrow the piece at the first place, give it another definition and level, and call the
// definition on it. Effects change the options the level holds, either through a direct
// ApplyEffect or when the upgrade phase ends, so these tests copy the authored options first and
// compare against the copy.
PO_Machine MachinePowerUp(MachinePowerUpType type, const std::vector<float>& amounts) {
    PO_Machine definition;
    definition.machineType = ProductMachineType::CoffeeMachine;
    definition.powerUpType = type;
    for (float amount : amounts) definition.levelData.push_back({10.0f, amount});
    definition.icon = {"coffee"};
    return definition;
}

TEST(PowerUpName, LabelsTheRowsAmountByType) {
    // Speed and money are factors and get an x, slot counts get a plus, and a whole amount drops
    // its decimals: 2.0 reads x2.
    const struct {
        MachinePowerUpType type;
        float amount;
        const char* label;
    } cases[] = {{MachinePowerUpType::Speed, 1.5f, "x1.5"},
                 {MachinePowerUpType::MoneyIncrease, 2.0f, "x2"},
                 {MachinePowerUpType::SlotIncrease, 2.0f, "+2"},
                 {MachinePowerUpType::None, 2.0f, ""}};
    for (const auto& c : cases) EXPECT_EQ(MachinePowerUp(c.type, {c.amount}).GetPowerUpName(0), c.label);
    PO_Waiter waiter;
    waiter.levelData = {{10.0f, 1.25f}, {20.0f, 3.0f}};
    waiter.waiterPowerUpType = WaiterPowerUpType::WalkSpeed;
    EXPECT_EQ(waiter.GetPowerUpName(0), "x1.25");
    waiter.waiterPowerUpType = WaiterPowerUpType::ExtraWaiter;
    // The argument is a row and not a level: 1 means the second row, whose amount is 3.
    EXPECT_EQ(waiter.GetPowerUpName(1), "+3");
    // The labels know no such waiter type, so asking throws instead of giving back some text.
    waiter.waiterPowerUpType = static_cast<WaiterPowerUpType>(9);
    EXPECT_THROW(waiter.GetPowerUpName(0), std::out_of_range);
}

TEST(PowerUpRow, APieceMergedPastTheTableUsesTheLastRow) {
    const PO_Machine definition = MachinePowerUp(MachinePowerUpType::Speed, {1.2f, 1.4f, 1.6f});
    // The row is the level minus one, kept within the table: with three rows, level 3 gives 2,
    // levels 4 and 9 stay at 2, and level 0 gives 0.
    const struct {
        int level;
        std::size_t row;
    } cases[] = {{1, 0}, {3, 2}, {4, 2}, {9, 2}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(definition.RowOf(c.level), c.row) << c.level;
}

TEST_F(Definitions, MachineEffectsChangeTheLiveOptionWithCountsRoundedToEven) {
    OpenBoard(100.0f);
    ProductMachine& coffee =
        *Current().productMachinesController->GetMachineByType(ProductMachineType::CoffeeMachine);
    // A copy, not a reference: it is the baseline that each case puts back, as effects would
    // otherwise pile up on the live option.
    const ProductMachineOption authored = coffee.currentOption();
    // price and produceTime are factors on the authored values, slotsAdded is a sum. A speed of 2
    // halves the time. Halves round to the even neighbour, so 0.5 slots add 0 while 1.5 and 2.5
    // both add 2.
    const struct {
        MachinePowerUpType type;
        float amount;
        float price, produceTime;
        int slotsAdded;
    } cases[] = {{MachinePowerUpType::Speed, 2.0f, 1.0f, 0.5f, 0},
                 {MachinePowerUpType::MoneyIncrease, 1.5f, 1.5f, 1.0f, 0},
                 {MachinePowerUpType::SlotIncrease, 0.5f, 1.0f, 1.0f, 0},
                 {MachinePowerUpType::SlotIncrease, 1.5f, 1.0f, 1.0f, 2},
                 {MachinePowerUpType::SlotIncrease, 2.5f, 1.0f, 1.0f, 2},
                 {MachinePowerUpType::None, 3.0f, 1.0f, 1.0f, 0}};
    for (const auto& c : cases) {
        coffee.currentOption() = authored;
        const PO_Machine definition = MachinePowerUp(c.type, {c.amount});
        PowerUps& piece = Offered(0);
        const PowerUpSO* was = piece.currentPowerUpSO;
        piece.currentPowerUpSO = &definition;
        definition.ApplyEffect(piece);
        // The definition lives only for this round, so the piece gets its own back before the
        // pointer would dangle.
        piece.currentPowerUpSO = was;
        EXPECT_FLOAT_EQ(coffee.currentOption().price, authored.price * c.price) << c.amount;
        EXPECT_FLOAT_EQ(coffee.currentOption().produceTime, authored.produceTime * c.produceTime) << c.amount;
        EXPECT_EQ(coffee.currentOption().totalUnlockedSlots, authored.totalUnlockedSlots + c.slotsAdded)
            << c.amount;
    }
    const PO_Machine elsewhere = [] {
        PO_Machine d = MachinePowerUp(MachinePowerUpType::Speed, {2.0f});
        d.machineType = ProductMachineType::Honey;  // not in this level
        return d;
    }();
    // The machine is looked for in the level and not found; applying must cope with that and leave
    // the selection null.
    elsewhere.ApplyEffect(Offered(0));
    EXPECT_EQ(elsewhere._currentSelectedProductMachine.Get(), nullptr);
}

TEST_F(Definitions, WaiterEffectsLandOneSecondLaterAndBeforeTheWaitersAreMade) {
    OpenBoard(
        100.0f,
        R"({"PowerUpSaves":[{"powerUpId":6,"level":2,"slotIndex":0},{"powerUpId":7,"level":2,"slotIndex":1}]})");
    WaiterController& waiters = *Current().waiterController;
    // Copied before the effects land, since they change these options in place.
    const WaiterOptions authored = waiters.waiterOptions;
    // Time counted from here: nothing has changed at 0.9 s, the effects are in at 1.05 s, and play
    // is running at 1.25 s.
    Manager().SkipUpgradeSelectedPhase();
    EXPECT_FLOAT_EQ(waiters.waiterOptions.waiterMoveSpeed, authored.waiterMoveSpeed) << "not at once";
    world.Seconds(0.9f);
    EXPECT_EQ(waiters.waiterOptions.maxWaiters, authored.maxWaiters);
    world.Seconds(0.15f);  // 1.05 s: the flights have landed, the camera has not
    EXPECT_FLOAT_EQ(waiters.waiterOptions.waiterMoveSpeed, authored.waiterMoveSpeed * 1.4f);
    EXPECT_EQ(waiters.waiterOptions.maxWaiters, authored.maxWaiters + 2);
    // The order matters: the two extra waiters must be in maxWaiters before play starts and the
    // waiters are made, or fewer than three would come.
    EXPECT_TRUE(waiters.Waiters().empty()) << "the waiters come when play starts";
    world.Seconds(0.2f);
    ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    EXPECT_EQ(waiters.Waiters().size(), 3u);
}

// Slot pieces also stop once the board's piece of their kind opens every slot the machine
// locks: this level's griddle has three lanes, two of them locked, which a level-2 piece opens.
TEST_F(Definitions, SlotAndWaiterPiecesStopBeingOfferedAtLevelThreeOfTheirOwnDefinition) {
    OpenBoard(100.0f);
    PowerUps& piece = Offered(0);
    // Only a piece of the asked definition counts, so level 3 of definition 2 does not stop 5.
    // Waiter definition 7 stops at 3, and 5 already at 2, where the machine's slots run out.
    // Speed, definition 0, goes on at level 5. A definition of -1 stands for an empty board.
    const struct {
        int definitionOnBoard, level, asked;
        bool canSpawn;
    } cases[] = {{5, 3, 5, false}, {5, 2, 5, false}, {5, 1, 5, true}, {2, 3, 5, true}, {7, 3, 7, false},
                 {7, 2, 7, true},  {5, 4, 5, false}, {0, 5, 0, true}, {-1, 0, 7, true}};
    for (const auto& c : cases) {
        // A fresh list for each row. The same piece serves them all, as CanSpawn is handed the
        // board as a list and the piece need not lie on a cell.
        std::vector<engine::Ref<PowerUps>> board;
        if (c.definitionOnBoard >= 0) {
            piece.currentPowerUpSO = &Definition(c.definitionOnBoard);
            piece.currentLevel = c.level;
            board.emplace_back(&piece);
        }
        EXPECT_EQ(Definition(c.asked).CanSpawn(board), c.canSpawn)
            << "asking " << c.asked << " with " << c.definitionOnBoard << " at level " << c.level;
    }
}

TEST_F(Definitions, APieceShowsItsPictureTypeIconOutlineLevelAndLabel) {
    OpenBoard(100.0f);
    PowerUps& piece = Offered(0);
    piece.currentPowerUpSO = &Definition(4);  // pancake money
    piece.currentLevel = 2;
    // Called after definition and level are set, because the look is taken from both at the time
    // of the call.
    piece.currentPowerUpSO->SetPowerUpUI(piece);
    // Read from the game's own table, so a new icon or colour in the content does not break the
    // test.
    const auto [icon, outline] =
        Manager().GetLevelUpgradeIcons().GetSpriteByPowerUp(MachinePowerUpType::MoneyIncrease);
    EXPECT_EQ(piece.effectObjectImage->sprite, "pancake");
    EXPECT_EQ(piece.effectTypeImage->sprite, icon);
    EXPECT_EQ(piece.outlineImage->color, outline);
    EXPECT_EQ(piece.levelText->GetText(), "2");
    EXPECT_EQ(piece.effectText->GetText(), "x1.3");

    Manager().GetLevelUpgradeIcons().upgradeIconsMachines.clear();  // a type the table does not know
    // Drawing again has to replace what the first drawing left: the money icon goes and the
    // outline turns white.
    piece.currentPowerUpSO->SetPowerUpUI(piece);
    EXPECT_EQ(piece.effectTypeImage->sprite, "");
    EXPECT_EQ(piece.outlineImage->color, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(Definitions, APieceSaysWhatItDoesAtItsLevel) {
    OpenBoard(100.0f);
    // The percentage is the amount above 1: a factor of 1.2 reads 20 %, 1.6 reads 60 %. Counts
    // choose between singular and plural, so 1 is a cup and 2 are cups.
    const struct {
        int definition, level;
        const char* line;
    } cases[] = {{0, 1, "Coffee machine brews 20 % faster"},
                 {0, 3, "Coffee machine brews 60 % faster"},
                 {0, 9, "Coffee machine brews 100 % faster"},  // past the table: its last row
                 {1, 1, "Coffee sells for 15 % more"},
                 {2, 1, "Coffee machine holds 1 more cup"},
                 {2, 2, "Coffee machine holds 2 more cups"},
                 {6, 2, "Waiters walk 40 % faster"},
                 {7, 1, "1 more waiter"},
                 {7, 3, "3 more waiters"}};
    for (const auto& c : cases) EXPECT_EQ(Definition(c.definition).WhatItDoes(c.level), c.line);
}

TEST_F(Definitions, ATapOrAPressAndHoldOnAPieceShowsItsLineOnce) {
    OpenBoard(500.0f);
    PowerUps& piece = Offered(0);
    const std::string line = piece.currentPowerUpSO->WhatItDoes(piece.currentLevel);
    // Counts the labels with exactly this text, so 1 means that the line shows and shows only
    // once.
    const auto shown = [&] {
        int count = 0;
        for (const engine::Text* label : world.scene().FindObjectsOfType<engine::Text>())
            count += label->GetText() == line;
        return count;
    };
    engine::Input& input = world.scene().System<engine::Input>();
    const engine::Vector2 at = ScreenOf(piece);
    input.InjectPointerMove(at);
    input.InjectPointerDown(0, at);
    // A single step between press and release, so this reads as a tap and not as a hold.
    world.Step();
    input.InjectPointerUp(0, at);
    world.Step();
    EXPECT_EQ(shown(), 1) << "a tap";
    world.Seconds(PowerUps::kWhatItDoesSeconds + 0.2f);
    EXPECT_EQ(shown(), 0) << "it goes after a while";

    // The tap's line has to be gone by now, or the count could not tell it from the one the hold
    // brings.
    input.InjectPointerDown(0, at);
    world.Seconds(InputHandler::kHoldToExplain + 0.2f);
    EXPECT_EQ(shown(), 1) << "held";
    input.InjectPointerUp(0, at);
    // A release that ends a hold must not be taken as a tap as well, which would show the line
    // again.
    world.Step();
    EXPECT_EQ(shown(), 1) << "letting go says nothing more";
    EXPECT_FALSE(piece.onTheField) << "neither bought nor moved";
}

// A board offers pieces only for the machines the level it opens has, and for its waiters:
// the honey level's board, rerolled over and over, never sells a chocolate piece.
TEST(Offers, ABoardOffersPiecesOnlyForTheLevelsOwnMachinesAndWaiters) {
    testing_support::GameWorld world;
    // Flags, level and gold go into the save before the scene is built, so that the game starts
    // from them.
    testing_support::MarkTutorialsSeen();
    testing_support::MarkFirstBoardDone();
    SaveLoadManager::SetLevel(4);
    SaveLoadManager::SetMoney(100000.0f);
    world.BuildGameScene();
    world.Step(2);
    LevelManager& manager = LevelManager::Require();
    ASSERT_EQ(manager.State(), LevelManager::LevelStates::UpgradeSelectPhase);
    Level& level = *manager.currentLevel;
    // The test means something only if the level lacks the one machine and has the other.
    ASSERT_FALSE(level.productMachinesController->GetMachineByType(ProductMachineType::ChocolateSauce));
    ASSERT_TRUE(level.productMachinesController->GetMachineByType(ProductMachineType::Honey));
    std::set<std::string> seen;
    // Offers past the queue are drawn, so a single look proves little; forty give an unsuitable
    // piece many chances to turn up. Each offer is looked at before the next replaces it, the
    // opening one included.
    for (int offer = 0; offer < 40; ++offer) {
        for (const engine::Ref<PowerUps>& piece : level.powerUpController->readyToPlacePowerUps) {
            ASSERT_TRUE(piece);
            seen.insert(piece->currentPowerUpSO->AssetId());
            // For a waiter piece the cast gives null, so only machine pieces are held against the
            // level's machines.
            if (const auto* machine = dynamic_cast<const PO_Machine*>(piece->currentPowerUpSO)) {
                EXPECT_TRUE(level.productMachinesController->GetMachineByType(machine->machineType))
                    << piece->currentPowerUpSO->AssetId() << " in offer " << offer;
            }
        }
        level.powerUpController->CreatePowerUps();
    }
    // Seeing this piece shows that the offers do reach the honey machine, which gives the absence
    // checked next its weight.
    EXPECT_TRUE(seen.contains("power_ups/honey_moneyincrease")) << "the level's own new machine is offered";
    EXPECT_FALSE(seen.contains("power_ups/honey_speed"))
        << "honey goes on at once: speed would change nothing";
}

}  // namespace
}  // namespace Brimvale::board_test
