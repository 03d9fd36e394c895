/*
 * Runs one level from its timer to its payout. Update counts the time down while EnabledTimer is
 * set, and the two GoldEarned methods add to the earned gold; either running out of time or
 * reaching the target leads to EndLevel. EndLevel reports the win or loss to the LevelManager and
 * then credits the gold, once. Validate checks the parts the level relies on, and
 * CalculatePossibleEarningSlots simulates the level to log what it could earn.
 */
#include "src/game/level/Level.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/SlotCreator.h"
#include "src/game/waiters/WaiterController.h"

namespace Brimvale {

// Looked up on first use and kept. The check makes a missing counter fail here with the level's
// name rather than at some later use.
LevelComboMechanic& Level::GetLevelComboMechanic() {
    if (!_levelComboMechanic) _levelComboMechanic = GetComponent<LevelComboMechanic>();
    BRIMVALE_CHECK(_levelComboMechanic, "level '" + gameObject().Name() + "' has no combo counter");
    return *_levelComboMechanic;
}

SlotCreator& Level::SlotCreator() {
    // The qualified name is needed because inside Level the plain name SlotCreator means this
    // method, not the class.
    if (!_slotCreator) _slotCreator = GetComponentInChildren<Brimvale::SlotCreator>(true);
    BRIMVALE_CHECK(_slotCreator, "level '" + gameObject().Name() + "' has no upgrade board");
    return *_slotCreator;
}

void Level::Start() {
    _remainTime = levelOptions.levelTime;
    // As the gold (LevelManager::LevelLoaded): only a level number the save gives resets the board,
    // and a replay of a level without the board keeps the saved one: it is the board the player has.
    const LevelManager* manager = LevelManager::Instance();
    if (levelOptions.skipUpgradePart && !(manager && manager->IsReplay()) &&
        !SaveLoadManager::ReadLevel().recovered)
        powerUpController->DeleteSave();
}

void Level::Update() {
    if (!EnabledTimer) return;
    _remainTime -= time().DeltaTime();
    // The last frame can carry the time below zero: 0.01 s left and a 0.016 s frame give -0.006.
    if (_remainTime <= 0.0f) {
        CheckLevelCondition();
        EnabledTimer = false;
    }
}

// The gold passed on to listeners is the amount after the combo, and it is already in the total
// when they hear of it.
void Level::GoldEarnedFromCustomer(float goldAmount, engine::Transform* customerTransform) {
    LevelComboMechanic& combo = GetLevelComboMechanic();
    // Counted before the multiplier is read, so this sale already profits from the step it
    // reaches: 20 gold at an active x1.5 adds 30.
    combo.IncreaseComboCount();
    if (const auto [active, multiplier] = combo.GetComboMultiplier(); active) goldAmount *= multiplier;
    _earnedGold += goldAmount;
    LevelManager& manager = LevelManager::Require();
    manager.OnGoldEarnedFromCustomer.Raise(goldAmount, customerTransform);
    CheckMoneyCompleteCondition();
}

// Tips neither advance the combo nor are multiplied by it, but they count toward the target like
// any other gold.
void Level::GoldEarnedFromTip(float goldAmount) {
    _earnedGold += goldAmount;
    LevelManager::Require().RaiseGoldEarned();
    CheckMoneyCompleteCondition();
}

void Level::CompleteLevel() {
    LevelManager& manager = LevelManager::Require();
    // A replay of a level without the board never loaded it, so its empty board is not the
    // player's: the saved one stays.
    if (!(levelOptions.skipUpgradePart && manager.IsReplay())) powerUpController->SavePowerUps();
    // Told only after the board is saved, so anything the manager does on a win finds it written.
    manager.LevelCompleted();
}

void Level::EndLevel(bool won) {
    // Lives until the method returns, so the board, the manager's result and the credited gold all
    // fall within one write group.
    const engine::PlayerPrefs::WriteGroup levelEnd;
    if (won)
        CompleteLevel();
    else
        LevelManager::Require().LevelFailed();
    // Runs for a loss as well: a failed level still pays out what it earned.
    AddMoneyToPlayer();
}

void Level::CheckMoneyCompleteCondition() {
    // Ends the level as soon as the target is met, without waiting for the timer: 480 gold plus a
    // sale of 30 passes a target of 500. Gold that arrives while the timer is off still adds to
    // the total but cannot end the level.
    if (!EnabledTimer || _earnedGold < levelOptions.goldTarget) return;
    EndLevel(true);
    EnabledTimer = false;
}

void Level::CheckLevelCondition() {
    // Time is up, so the gold alone decides; exactly the target is a win.
    EndLevel(_earnedGold >= levelOptions.goldTarget);
}

// Pays the earned gold once. The flag turns a repeated end, such as a second press of the win
// cheat, into no payment at all, and subtracting what was already credited means only the
// difference is ever paid: 300 earned with 120 credited pays 180.
void Level::AddMoneyToPlayer() {
    if (IsEndGameShowed) return;
    LevelManager::Require().MoneyAmountChanged(_earnedGold - _creditedGold);
    _creditedGold = _earnedGold;
    IsEndGameShowed = true;
}

LevelTally Level::Tally() const {
    LevelTally tally = _tally;
    // The best combo is read from the counter at the time of asking; without a counter the stored
    // value stands.
    if (const auto* combo = GetComponent<LevelComboMechanic>()) tally.bestCombo = combo->BestMultiplier();
    return tally;
}

// Ignores both target and timer, yet credits only the gold really earned so far.
void Level::CheatLevelCompleted() {
    EndLevel(true);
    EnabledTimer = false;
}

// One entry for each machine that has options, so two machines of one kind list their ingredient
// twice. Enough for membership tests, not for counting kinds.
std::vector<const IngredientSO*> Level::MachineIngredients() const {
    std::vector<const IngredientSO*> made;
    for (const ProductMachine* machine : gameObject().GetComponentsInChildren<ProductMachine>(true))
        if (machine->ProductMachineOptions) made.push_back(machine->ProductMachineOptions->ingredient);
    return made;
}

// Searches OptionsList, not the machines standing in the level, and takes the first match. A miss
// is logged and gives null, which callers must handle.
const ProductMachineOptions* Level::GetProductMachineByType(const IngredientSO* ingredientSo) const {
    for (const ProductMachineOptions* options : OptionsList)
        if (options && options->ingredient == ingredientSo) return options;
    engine::Log::Error("No type found check list");
    return nullptr;
}

// Plays the level through in steps of 0.1 s: a free seat takes an order, holds it for a time set
// by its ingredients, then pays. The outcome is only logged, for three price factors, with and
// without tips; no level state changes apart from one draw on the scene's generator.
void Level::CalculatePossibleEarningSlots() {
    const float levelTime = levelOptions.levelTime;
    // A negative count would become an enormous size when cast for the vectors below.
    const int seats = std::max(0, levelOptions.totalCustomerAtSameTime);

    std::vector<const RecipesSO*> sequence;
    if (CustomerController* customers = customerController.Get())
        for (const MetaCustomerOrder& order : customers->metaRecipes)
            sequence.insert(sequence.end(), order.recipes.begin(), order.recipes.end());
    const std::vector<const RecipesSO*> pool = sequence;

    constexpr std::array<float, 3> upgrades{1.2f, 1.5f, 1.8f};
    std::vector<float> seatTimer(static_cast<std::size_t>(seats), 0.0f);
    std::vector<const RecipesSO*> seatRecipe(static_cast<std::size_t>(seats), nullptr);
    std::array<float, 3> base{}, withTips{};
    std::size_t next = 0;
    // Seeded from the scene's generator rather than the clock, so the estimate repeats.
    engine::Random random(scene().random().NextBits());

    bool complete = true;
    // Time is computed from the step number rather than summed, so rounding errors do not pile up;
    // a 60 s level takes 600 steps. A level time of 0 runs no step, which also keeps the division
    // by it below from happening.
    for (int step = 0; complete && static_cast<float>(step) * 0.1f < levelTime; ++step) {
        const float t = static_cast<float>(step) * 0.1f;
        for (std::size_t i = 0; i < seatTimer.size(); ++i) {
            // The empty test also protects the random pick, since the pool is a copy of the same
            // list.
            if (seatTimer[i] > 0.0f || sequence.empty()) continue;
            // The authored orders are served once in sequence; after that, orders are drawn at
            // random from the same list.
            const RecipesSO* recipe =
                next < sequence.size()
                    ? sequence[next++]
                    : pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
            seatRecipe[i] = recipe;
            // Three ingredients keep the seat busy for 3 * 2.5 + 2 = 9.5 s.
            seatTimer[i] = static_cast<float>(recipe->orderedIngredients.size()) * 2.5f + 2.0f;
        }
        // The share of the level still to come, which sets the tip: 45 s into a 180 s level it is
        // 0.75, for a tip of 0.45 of the price. Early orders tip up to 0.6, the last ones almost
        // nothing.
        const float f = (levelTime - t) / levelTime;
        const float tipFactor = f < 0.0f ? 0.0f : std::min(f, 1.0f) * 0.6f;
        for (std::size_t i = 0; i < seatTimer.size() && complete; ++i) {
            if (seatTimer[i] <= 0.0f) continue;
            seatTimer[i] -= 0.1f;
            // Pays in the step in which the timer runs out. Orders still in progress when the
            // level ends earn nothing.
            if (seatTimer[i] > 0.0f || !seatRecipe[i]) continue;
            float price = 0.0f;
            for (const IngredientSO* ingredient : seatRecipe[i]->orderedIngredients) {
                const ProductMachineOptions* options = GetProductMachineByType(ingredient);
                if (!options) {
                    complete = false;  // the estimate cannot go on without the machine's price
                    break;
                }
                price += options->basePrice;
            }
            for (std::size_t j = 0; j < upgrades.size() && complete; ++j) {
                // A price of 10 at factor 1.5 and tip 0.45 adds 15 to the base and 21.75 to the
                // total with tips.
                const float d = price * upgrades[j];
                base[j] += d;
                withTips[j] += d + tipFactor * d;
            }
            // The seat is free again but is filled only at the next step, as the filling loop has
            // already run.
            seatRecipe[i] = nullptr;
        }
    }
    // Partial totals would pass for a low estimate, so none are logged.
    if (!complete) return;
    for (std::size_t j = 0; j < upgrades.size(); ++j)
        engine::Log::Info(engine::Format("Upgrade {0}: Base Earning = {1:F0}, With Tips = {2:F0}", j + 1,
                                         base[j], withTips[j]));
}

void Level::ShuffleMetaPowerUps() {
    powerUpController->ShufflePowerUps();
}

void Level::Validate(engine::ValidationContext& context) const {
    // The guests reach the counter only through the events it hears: without one they would
    // wait unseen.
    if (!plateController) context.Error("/plateController", "a level needs its counter");
    if (!powerUpController) context.Error("/powerUpController", "a level needs its upgrade board controller");
    if (!customerController) context.Error("/customerController", "a level needs its customer controller");
    if (!waiterController) context.Error("/waiterController", "a level needs its waiter controller");
    if (!productMachinesController)
        context.Error("/productMachinesController", "a level needs its machine controller");
    // Fetched directly because GetLevelComboMechanic would fail its check on a missing counter,
    // where validation should report it and go on.
    const auto* combo = GetComponent<LevelComboMechanic>();
    if (!combo) context.Error("", "a level needs a LevelComboMechanic on its root");
    ValidateBonusGoal(combo, context);
    // Each machine makes the products of the level's stage; a stage it has no product for
    // would stop the level the first time the machine produces.
    const auto stage = static_cast<std::size_t>(levelOptions.stageIndex);
    for (const auto* machine : gameObject().GetComponentsInChildren<ProductMachine>(true)) {
        const ProductMachineOptions* options = machine->ProductMachineOptions;
        // Products are indexed by stage, so stage 2 needs at least three. A negative stage index
        // became a huge number in the cast and is reported here too.
        if (options && stage >= options->productOrder.size())
            context.Error("/levelOptions/stageIndex", "machine '" + machine->gameObject().Name() +
                                                          "' (options '" + options->AssetId() +
                                                          "') has no product template for stage " +
                                                          std::to_string(levelOptions.stageIndex));
    }
}

// A goal a player can meet, worded as the HUD shows it.
void Level::ValidateBonusGoal(const LevelComboMechanic* combo, engine::ValidationContext& context) const {
    const BonusGoal& goal = levelOptions.bonusGoal;
    const std::string at = "/levelOptions/bonusGoal/amount";
    switch (goal.type) {
        case BonusGoalType::ServeGuests:
            // 3 passes; 0 and 2.5 do not.
            if (goal.amount < 1.0f || goal.amount != std::round(goal.amount))
                context.Error(at, "a goal of serving guests needs a whole number of guests, 1 or more");
            break;
        case BonusGoalType::ReachCombo: {
            // Starts at 1, so a level with no counter or no multipliers accepts no combo goal.
            // With multipliers up to 2, a goal of 2 passes and 2.5 is refused.
            float best = 1.0f;
            if (combo)
                for (float multiplier : combo->comboMultipliers) best = std::max(best, multiplier);
            if (goal.amount <= 1.0f || goal.amount > best)
                context.Error(at,
                              engine::Format("a combo goal needs a multiplier above 1 that the level's combo "
                                             "reaches (at most x{0})",
                                             best));
            break;
        }
        case BonusGoalType::LoseNoGuest:
        case BonusGoalType::None:
            // A leftover amount would suggest a condition that these goals do not have.
            if (goal.amount != 0.0f) context.Error(at, "this goal takes no amount");
            break;
    }
}

void Level::Describe(engine::Fields<Level>& f) {
    f("plateController", &Level::plateController);
    f("powerUpController", &Level::powerUpController);
    f("waiterController", &Level::waiterController);
    f("productMachinesController", &Level::productMachinesController);
    f("customerController", &Level::customerController);
    f("levelOptions", &Level::levelOptions);
    f("OptionsList", &Level::OptionsList);
}

}  // namespace Brimvale
