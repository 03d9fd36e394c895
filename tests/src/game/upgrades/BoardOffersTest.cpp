// The campaign's boards as a player meets them: every piece a board may offer changes a figure
// play reads in its level, the offers come in an order the save's seed fixes, and prices rise
// with the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/waiters/WaiterController.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

// Both ends are included, and numbers start at 1 as in the template names.
constexpr int kFirstLevel = 1, kLastLevel = 24;

std::string TemplateName(int level) {
    // Pads to two digits: level 7 gives "levels/level_07".
    return fmt::format("levels/level_{:02d}", level);
}

// One level template played on its own, its board opened from a given save.
struct OneLevel {
    testing_support::GameWorld world{testing_support::GameWorld::OwnContent{}};

    // The save is prepared before the scene is built, and the level list is replaced before the
    // first step, so the manager loads only this template. The saved index counts from 0: level 24
    // is stored as 23.
    explicit OneLevel(int number) {
        testing_support::MarkTutorialsSeen();
        SaveLoadManager::SetLevel(number - 1);
        SaveLoadManager::SetMoney(5000.0f);
        world.BuildGameScene();
        engine::GameObject* authored = world.content().Template(TemplateName(number));
        if (!authored || !authored->GetComponent<Level>())
            throw std::runtime_error("no " + TemplateName(number));
        LevelManager::Require().levels = {authored->GetComponent<Level>()};
        world.Step(2);
    }
    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }
    // The board of the template in the level list, where Current() leads to the level being
    // played. Changes made here stay on the template.
    PowerUpController& Authored() { return *Manager().levels.front()->powerUpController; }

    // Stores the board first and then starts the game, so the level comes up with these pieces. It
    // can be called again on the same world; each call replaces the whole saved board.
    void OpenBoard(const std::string& board) {
        engine::PlayerPrefs::SetString(PowerUpController::SaveKey, board);
        Manager().StartGame();
        world.Step(2);
    }
    // What the level's play reads of the machines and waiters once the board's pieces are on.
    std::vector<float> FiguresInPlay() {
        // Ends the upgrade phase, so a board has to be opened before each call.
        Manager().SkipUpgradeSelectedPhase();
        world.Seconds(2.5f);  // the camera's flight, then the effects' own
        // The layout is the same for every call on one level: three numbers per machine, then two
        // for the waiters. Figures that play ignores are entered as 0 instead of being left out,
        // so positions still match when two results are compared.
        std::vector<float> figures;
        for (const ProductMachinesByTypes& entry :
             Current().productMachinesController->productMachinesByTypes) {
            ProductMachine& machine = *entry.productMachine;
            const ProductMachineOptions& options = machine.Options();
            const bool base = options.priority == ProductMachinePriority::Base;
            const ProductMachineOption& now = machine.currentOption();
            figures.push_back(now.price);
            // A normal topping goes on at once: its production time is read by nothing.
            figures.push_back(base || options.toppingsType == ToppingsType::Dipping ? now.produceTime : 0.0f);
            // Unlocked slots count only as far as the machine has them: 5 unlocked on a machine
            // with 3 slots gives 3. A piece that only unlocks slots beyond that shows no change.
            figures.push_back(
                base ? static_cast<float>(std::min<std::size_t>(
                           static_cast<std::size_t>(now.totalUnlockedSlots), machine.slotsList.size()))
                     : 0.0f);
        }
        const WaiterOptions& waiters = Current().waiterController->waiterOptions;
        figures.push_back(static_cast<float>(waiters.maxWaiters));
        figures.push_back(waiters.waiterMoveSpeed);
        return figures;
    }
    // The definitions the board may offer on an empty board: its queue's and its checkers'.
    std::vector<const PowerUpSO*> Offerable() {
        // A set, because a piece may be both in the queue and with a checker and needs testing
        // once. It sorts by address, so the order can differ between runs.
        std::set<const PowerUpSO*> all;
        for (const PowerUpOrder& order : Authored().metaPowerUps) all.insert(order.powerUpSo);
        for (const PowerUpChecker& checker : Authored().powerUpCheckers)
            for (const PowerUpAdder& adder : checker.powerUpAdders)
                all.insert(GameDataManager::Instance()->GetPowerUpById(adder.powerUpId));
        std::vector<const PowerUpSO*> offered;
        // Drops null entries before asking whether the piece can appear with nothing placed yet.
        for (const PowerUpSO* definition : all)
            if (definition && definition->CanSpawn({})) offered.push_back(definition);
        return offered;
    }
};

// Reads the template without building a scene. False means either that there is no such template
// or that its level skips the upgrade part.
bool HasBoard(int number) {
    testing_support::GameWorld probe{testing_support::GameWorld::OwnContent{}};
    engine::GameObject* authored = probe.content().Template(TemplateName(number));
    return authored && !authored->GetComponent<Level>()->levelOptions.skipUpgradePart;
}

class EveryBoard : public testing::TestWithParam<int> {};

// Measures the level once with an empty board, then once for each piece placed alone at level 1.
// One differing number is enough to pass.
TEST_P(EveryBoard, EachPieceItMayOfferChangesAFigureOfItsLevel) {
    const int number = GetParam();
    if (!HasBoard(number)) GTEST_SKIP() << "no board on level " << number;
    OneLevel level(number);
    level.OpenBoard(R"({"PowerUpSaves":[]})");
    const std::vector<const PowerUpSO*> offerable = level.Offerable();
    ASSERT_FALSE(offerable.empty());
    const std::vector<float> without = level.FiguresInPlay();
    for (const PowerUpSO* definition : offerable) {
        SCOPED_TRACE(definition->WhatItDoes(1));
        // Doubled braces are literal ones in a format string: id 7 gives
        // {"PowerUpSaves":[{"powerUpId":7,"level":1,"slotIndex":0}]}.
        level.OpenBoard(fmt::format(R"({{"PowerUpSaves":[{{"powerUpId":{},"level":1,"slotIndex":0}}]}})",
                                    definition->id));
        // Makes sure the piece was really placed; otherwise unchanged figures would be blamed on
        // the piece.
        ASSERT_EQ(level.Current().powerUpController->placedPowerUps.size(), 1u);
        EXPECT_NE(level.FiguresInPlay(), without) << "a piece that changes nothing is gold for nothing";
    }
}

// Range leaves out its end, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryBoard, testing::Range(kFirstLevel, kLastLevel + 1),
                         [](const testing::TestParamInfo<int>& param) {
                             return fmt::format("Level{}", param.param);
                         });

// Packs piece and level into one number to compare queues: id 12 at level 3 becomes 123. Distinct
// as long as levels stay below 10.
std::vector<int> QueueIds(const PowerUpController& board) {
    std::vector<int> ids;
    for (const PowerUpOrder& order : board.metaPowerUps)
        ids.push_back(order.powerUpSo->id * 10 + order.level);
    return ids;
}

// The same save and level number give the same order every time (a run and its replay agree);
// another save's seed gives another, and a lesson's board keeps its authored order.
TEST(BoardOffers, TheShuffleIsSeededByTheSaveAndTheLevel) {
    constexpr int kShuffled = 24;
    // Returns the authored and the shuffled queue of one level in a new world, and checks on the
    // way that shuffling again gives the same order.
    const auto orderFor = [](int number, std::optional<int> seed) {
        OneLevel level(number);
        // Written after the level has started, since starting stores a seed of its own, which this
        // one has to replace.
        if (seed) engine::PlayerPrefs::SetInt(SaveKeys::BoardShuffleSeed, *seed);
        level.Authored().shuffleOffers = true;
        // ShuffleOffers reorders the queue in place, so the authored order is kept here and put
        // back before the second shuffle. Without that, the second would start from the shuffled
        // queue and end in another order.
        PowerUpController copy = level.Authored();
        std::vector<int> authoredOrder = QueueIds(level.Authored());
        level.Authored().ShuffleOffers();
        const std::vector<int> shuffled = QueueIds(level.Authored());
        level.Authored().metaPowerUps = copy.metaPowerUps;
        level.Authored().ShuffleOffers();
        EXPECT_EQ(QueueIds(level.Authored()), shuffled) << "once more in the same save";
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), authoredOrder.begin()));
        return std::pair{authoredOrder, shuffled};
    };
    const auto [authored, first] = orderFor(kShuffled, 1234);
    EXPECT_NE(first, authored);
    EXPECT_EQ(orderFor(kShuffled, 1234).second, first) << "a fresh game on the same save";
    // Two seeds can in principle shuffle alike, so this holds for these particular numbers and may
    // need others if the queue changes.
    EXPECT_NE(orderFor(kShuffled, 98765).second, first);
    EXPECT_NE(orderFor(kShuffled - 1, 1234).second, first) << "each level has its own order";

    // A save without a seed is given one, kept from then on.
    OneLevel fresh(kShuffled);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(SaveKeys::BoardShuffleSeed)) << "made as the board opened";
    // The fallback 0 cannot be mistaken for a seed, because the key was just asserted to exist.
    const int kept = engine::PlayerPrefs::GetInt(SaveKeys::BoardShuffleSeed, 0);
    fresh.OpenBoard(R"({"PowerUpSaves":[]})");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::BoardShuffleSeed, 0), kept);
}

TEST(BoardOffers, LessonsKeepTheirOrderAndPricesRiseWithTheLevel) {
    // Starts at 0 so that the first board has nothing to beat.
    float lastScale = 0.0f;
    for (int number = kFirstLevel; number <= kLastLevel; ++number) {
        SCOPED_TRACE(number);
        testing_support::GameWorld probe{testing_support::GameWorld::OwnContent{}};
        const Level& level = *probe.content().Template(TemplateName(number))->GetComponent<Level>();
        if (level.levelOptions.skipUpgradePart) continue;
        const PowerUpController& board = *level.powerUpController;
        EXPECT_EQ(board.shuffleOffers, !level.levelOptions.tutorialLevel);
        EXPECT_GE(board.piecePriceScale, lastScale);
        lastScale = board.piecePriceScale;
        const PowerUpSO& piece = *board.metaPowerUps.front().powerUpSo;
        // Samples the first piece in the queue: the board's price may not fall below the piece's
        // own cost.
        EXPECT_GE(board.PriceOf(piece, 1), piece.CostOf(1));
    }
    // Holds the scale of the last level that has a board, compared with the plain figure 1.5.
    EXPECT_GT(lastScale, 1.5f) << "the last board's pieces cost well above the first's";
}

}  // namespace
}  // namespace Brimvale
