/*
 * Builds the levels that follow the campaign from the level number and the manager's content,
 * keeping no state of its own. Plays tells whether a number belongs to the run, TemplateFor picks
 * the campaign level to copy, and Shape then re-tunes that copy's orders, guests, goal and gold
 * target. Each draw comes from a generator seeded for the purpose, so the number and order of
 * draws are part of what makes a level repeat.
 */
#include "src/game/flow/EndlessRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "src/core/BrimvaleExtensions.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {
namespace {

// A generator of its own for each level number (and each round of templates), apart from
// the game's stream: an endless level does not depend on what was played before it.
engine::Random GeneratorFor(int number, std::uint32_t salt) {
    engine::Random generator;
    generator.Seed(static_cast<std::uint32_t>(number) * 2654435761u ^ salt);
    return generator;
}

// Position in the endless run: with 10 levels in the list, number 10 gives 0 and number 12 gives
// 2. Campaign levels give a negative value.
int EndlessIndex(const LevelManager& manager, int levelNumber) {
    return levelNumber - static_cast<int>(manager.levels.size());
}

// Ingredients are compared by pointer, so both sides must refer to the same asset. A recipe
// without ingredients counts as makeable.
bool Makes(const std::vector<const IngredientSO*>& made, const RecipesSO& recipe) {
    return std::ranges::all_of(recipe.orderedIngredients, [&](const IngredientSO* ingredient) {
        return std::ranges::find(made, ingredient) != made.end();
    });
}

// The dishes the campaign serves in this level's room that its machines make, in the order
// the campaign first serves them.
std::vector<const RecipesSO*> Dishes(const LevelManager& manager, const Level& level) {
    const std::vector<const IngredientSO*> made = level.MachineIngredients();
    std::vector<const RecipesSO*> dishes;
    for (const engine::Ref<Level>& campaign : manager.levels) {
        // Only campaign levels of the same stage count, since their dishes belong to this room.
        if (!campaign || campaign->levelOptions.stageIndex != level.levelOptions.stageIndex) continue;
        const CustomerController* guests = campaign->customerController.Get();
        if (!guests) continue;
        for (const MetaCustomerOrder& set : guests->metaRecipes)
            for (const RecipesSO* recipe : set.recipes)
                if (recipe && Makes(made, *recipe) && std::ranges::find(dishes, recipe) == dishes.end())
                    dishes.push_back(recipe);
    }
    return dishes;
}

// Every kind of guest the campaign brings, in the order it first does.
std::vector<const GuestKindSO*> Kinds(const LevelManager& manager) {
    std::vector<const GuestKindSO*> kinds;
    for (const engine::Ref<Level>& campaign : manager.levels) {
        const CustomerController* guests = campaign ? campaign->customerController.Get() : nullptr;
        if (!guests) continue;
        for (const GuestKindWeight& entry : guests->guestKinds)
            if (entry.kind && std::ranges::find(kinds, entry.kind) == kinds.end())
                kinds.push_back(entry.kind);
    }
    return kinds;
}

// Draws one of three goals. A combo goal needs a multiplier above 1; without one the draw falls
// back to losing no guest, so a level is never given a combo goal it cannot reach.
BonusGoal GoalFor(Level& level, engine::Random& generator) {
    const LevelOptions& options = level.levelOptions;
    float best = 1.0f;
    for (float multiplier : level.GetLevelComboMechanic().comboMultipliers) best = std::max(best, multiplier);
    switch (generator.Range(0, 3)) {
        case 0: {
            // A 180 s level with 3 seats gives 180 * 3 / 45 = 12 guests.
            const float guests = options.levelTime * static_cast<float>(options.totalCustomerAtSameTime) /
                                 EndlessRun::kSecondsPerGuestPerSeat;
            // Rounded and at least 1, which is what Level::ValidateBonusGoal asks of this goal.
            return {BonusGoalType::ServeGuests, std::max(1.0f, std::round(guests))};
        }
        case 1:
            if (best > 1.0f) return {BonusGoalType::ReachCombo, best};
            break;
        default:
            break;
    }
    return {BonusGoalType::LoseNoGuest, 0.0f};
}

}  // namespace

bool EndlessRun::Plays(const LevelManager& manager, int levelNumber) {
    return EndlessIndex(manager, levelNumber) >= 0 && !Pool(manager).empty();
}

std::vector<std::size_t> EndlessRun::Pool(const LevelManager& manager) {
    // Content validation holds the endless templates to be in the list; a list replaced
    // since (a test's, a tool's) plays on without the ones it lacks.
    std::vector<std::size_t> pool;
    // A template listed twice enters the pool twice and so plays twice a round; a null one matches
    // nothing.
    for (const engine::Ref<Level>& endless : manager.endlessRun.templates) {
        const auto found = std::ranges::find_if(manager.levels, [&](const engine::Ref<Level>& candidate) {
            return candidate && candidate.Get() == endless.Get();
        });
        if (found != manager.levels.end())
            pool.push_back(static_cast<std::size_t>(found - manager.levels.begin()));
    }
    return pool;
}

// The pool must not be empty, as its size is the divisor below; Plays guarantees that for the
// numbers it accepts.
std::size_t EndlessRun::TemplateFor(const LevelManager& manager, int levelNumber) {
    std::vector<std::size_t> round = Pool(manager);
    const int index = EndlessIndex(manager, levelNumber);
    const int size = static_cast<int>(round.size());
    // With 4 templates, index 6 is slot 2 of round 1. The generator depends on the round alone, so
    // all four numbers of a round see the same shuffle and each slot is played once.
    engine::Random generator = GeneratorFor(index / size, 0x0e5d1e55u);
    BrimvaleExtensions::Shuffle(round, generator);
    return round[static_cast<std::size_t>(index % size)];
}

// Call it once on a fresh copy: the gold target is scaled in place, so a second call would scale
// it again.
void EndlessRun::Shape(Level& level, const LevelManager& manager, int levelNumber) {
    const int index = EndlessIndex(manager, levelNumber);
    // Salted differently from TemplateFor, so a level number and a round number of equal value do
    // not share a stream. The order sets draw first and the goal last; an extra draw in between
    // would change the goal of existing level numbers.
    engine::Random generator = GeneratorFor(levelNumber, 0xca5ef00du);

    if (CustomerController* guests = level.customerController.Get()) {
        // With no dish to offer, the template's own orders stay. The chance of a pair starts at
        // 0.15 for index 0 and stops growing at 0.45 from index 15.
        if (const std::vector<const RecipesSO*> dishes = Dishes(manager, level); !dishes.empty()) {
            // Pairs of dishes grow more common the longer the run goes.
            const float pairs = std::min(0.45f, 0.15f + 0.02f * static_cast<float>(index));
            const auto pick = [&] {
                return dishes[static_cast<std::size_t>(generator.Range(0, static_cast<int>(dishes.size())))];
            };
            guests->metaRecipes.clear();
            for (std::size_t i = 0; i < kOrderSets; ++i) {
                MetaCustomerOrder set;
                set.recipes.push_back(pick());
                // The second pick is independent of the first, so a pair can be the same dish
                // twice.
                if (generator.Range(0.0f, 1.0f) < pairs) set.recipes.push_back(pick());
                guests->metaRecipes.push_back(std::move(set));
            }
            guests->shuffleMetaList = true;
        }
        // A null kind stands for the regular guest. With 4 kinds it gets weight 4 and each kind
        // weight 1, so 4 parts in 8 are regular.
        if (const std::vector<const GuestKindSO*> kinds = Kinds(manager); !kinds.empty()) {
            // Half the guests regular, the other half of every kind alike.
            guests->guestKinds = {{nullptr, static_cast<float>(kinds.size())}};
            for (const GuestKindSO* kind : kinds) guests->guestKinds.push_back({kind, 1.0f});
        }
    }

    LevelOptions& options = level.levelOptions;
    options.tutorialLevel = false;
    // Reads the level's time, seats and combo multipliers, which Shape leaves as the template has
    // them.
    options.bonusGoal = GoalFor(level, generator);
    const EndlessRunOptions& run = manager.endlessRun;
    // Index + 1 makes the very first endless level harder than its template: a growth of 0.05
    // gives 1.05 at index 0, turning a target of 400 into 420, and 1.5 at index 9, until
    // maxTargetScale caps it.
    const float scale = std::min(run.maxTargetScale, 1.0f + run.targetGrowth * static_cast<float>(index + 1));
    options.goldTarget = std::round(options.goldTarget * scale);
}

void EndlessRunOptions::Describe(engine::Fields<EndlessRunOptions>& f) {
    f("templates", &EndlessRunOptions::templates);
    f("targetGrowth", &EndlessRunOptions::targetGrowth, engine::Range::From(0, 1));
    // At least 1, so the cap can never push a target below the template's.
    f("maxTargetScale", &EndlessRunOptions::maxTargetScale, engine::Range::From(1, 100));
}

}  // namespace Brimvale
