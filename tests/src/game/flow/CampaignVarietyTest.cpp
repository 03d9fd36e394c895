// Every level of the campaign brings something of its own: no two level templates have the
// same machines, dishes, kinds of guest and bonus goal, so none plays as a copy of another.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "src/game/customers/CustomerController.h"
#include "src/game/customers/GuestKindSO.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/orders/RecipesSO.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {
namespace {

// What a player meets in a level, as far as telling one level from another goes.
using Character = std::tuple<std::set<std::string>, std::set<std::string>, std::set<std::string>, int, float>;

// Sets drop order and repeats, so two levels that differ only in the order of their dishes, in how
// often a dish is asked for or in the weights of their guests have an equal character.
Character CharacterOf(const Level& level) {
    std::set<std::string> machines, dishes, kinds;
    for (const ProductMachineOptions* options : level.OptionsList)
        if (options) machines.insert(options->AssetId());
    const CustomerController* guests = level.customerController.Get();
    if (guests) {
        for (const MetaCustomerOrder& set : guests->metaRecipes)
            for (const RecipesSO* recipe : set.recipes)
                if (recipe) dishes.insert(recipe->AssetId());
        // An entry without a kind is a regular guest and gets a name of its own, so a level that
        // mixes in regular guests differs from one that does not.
        for (const GuestKindWeight& entry : guests->guestKinds)
            kinds.insert(entry.kind ? entry.kind->AssetId() : "regular");
    }
    const BonusGoal& goal = level.levelOptions.bonusGoal;
    return {machines, dishes, kinds, static_cast<int>(goal.type), goal.amount};
}

// The whole character is the key of a map whose value is the index of the first level that had it.
TEST(CampaignVariety, NoTwoLevelTemplatesAreEqualInMachinesDishesGuestKindsAndGoal) {
    testing_support::GameWorld world{testing_support::GameWorld::OwnContent{}};
    world.BuildGameScene();
    const LevelManager& manager = LevelManager::Require();
    ASSERT_GE(manager.levels.size(), 36u);
    std::map<Character, std::size_t> seen;
    for (std::size_t i = 0; i < manager.levels.size(); ++i) {
        ASSERT_TRUE(manager.levels[i]) << "level " << i + 1;
        // When the key is already there, emplace inserts nothing and returns the earlier entry, so
        // the message can name both levels, counted from 1.
        const auto [at, fresh] = seen.emplace(CharacterOf(*manager.levels[i]), i);
        EXPECT_TRUE(fresh) << "level " << i + 1 << " plays as level " << at->second + 1;
    }
}

// The machines and guest kinds are gathered over all levels before they are checked, so a kind may
// come in any stage.
TEST(CampaignVariety, TheThirdStageBringsTheDinersMachinesAndEveryGuestKindComes) {
    testing_support::GameWorld world{testing_support::GameWorld::OwnContent{}};
    world.BuildGameScene();
    const LevelManager& manager = LevelManager::Require();
    std::set<int> stages;
    std::set<std::string> machines, kinds;
    for (const auto& level : manager.levels) {
        stages.insert(level->levelOptions.stageIndex);
        const auto [levelMachines, dishes, levelKinds, goal, amount] = CharacterOf(*level);
        machines.insert(levelMachines.begin(), levelMachines.end());
        kinds.insert(levelKinds.begin(), levelKinds.end());
    }
    // An exact match: a missing stage fails, and so does a fourth one or a level with a stray
    // stage index.
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2}));
    for (const char* machine : {"machines/coke", "machines/grill", "machines/fryer", "machines/cheese",
                                "machines/barbecue_sauce", "machines/whipped_cream"})
        EXPECT_TRUE(machines.contains(machine)) << machine;
    for (const char* kind : {"guests/hurried", "guests/relaxed", "guests/big_eater", "guests/critic"})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
}

}  // namespace
}  // namespace Brimvale
