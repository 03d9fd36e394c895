// The café after the last level: endless levels made from the campaign's later templates,
// the same for a level number whoever plays it, with slowly rising targets, and gold and
// board kept from the campaign.
#include "src/game/flow/EndlessRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Scene.h"
#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/GuestKindSO.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {
namespace {

// What an endless level came out as.
struct Made {
    std::size_t templateIndex = 0;
    std::vector<std::vector<std::string>> orders;
    BonusGoal goal;
    float target = 0.0f;
    // Counts entries of the guest list, where regular guests take one too.
    std::size_t kinds = 0;

    // The target is compared exactly, without a tolerance, because the same number must give the
    // same level and not merely a similar one.
    bool operator==(const Made& other) const {
        return templateIndex == other.templateIndex && orders == other.orders &&
               goal.type == other.goal.type && goal.amount == other.goal.amount && target == other.target &&
               kinds == other.kinds;
    }
};

// Lets a test ask for an endless level by its number and get back plain values, with no need to
// play it.
struct EndlessCafe {
    testing_support::GameWorld world{testing_support::GameWorld::OwnContent{}};
    EndlessCafe() { world.BuildGameScene(); }
    LevelManager& Manager() { return LevelManager::Require(); }
    // Also the first endless number: levels count from 0, so the number equal to the size of the
    // list is the first one past it.
    int Campaign() { return static_cast<int>(Manager().levels.size()); }

    // Picks the template for the number, shapes a copy of it and notes what came out. The values
    // are copied into the result, as the level is gone when this returns.
    Made Make(int number) {
        Made made;
        made.templateIndex = Manager().TemplateIndexFor(number);
        // Shaping changes orders, goal and target, so it works on an instance; the template stays
        // as authored for the next number and for the comparisons in the tests.
        Level& level = world.scene().Instantiate(*Manager().levels[made.templateIndex]);
        EndlessRun::Shape(level, Manager(), number);
        for (const MetaCustomerOrder& set : level.customerController->metaRecipes) {
            std::vector<std::string> dishes;
            for (const RecipesSO* recipe : set.recipes) dishes.push_back(recipe->AssetId());
            made.orders.push_back(dishes);
        }
        made.goal = level.levelOptions.bonusGoal;
        made.target = level.levelOptions.goldTarget;
        made.kinds = level.customerController->guestKinds.size();
        // Removed at once, so levels do not pile up in the scene over a loop of many numbers. The
        // level reference must not be used after this.
        world.scene().DestroyImmediate(level.gameObject());
        return made;
    }
};

TEST(EndlessRun, ALevelNumberIsTheSameLevelEveryTimeAndEveryTemplateComesOnceARound) {
    EndlessCafe first, second;
    const int campaign = first.Campaign();
    const std::size_t pool = first.Manager().endlessRun.templates.size();
    ASSERT_GE(pool, 2u);
    std::set<std::size_t> round;
    // Three full rounds are played through, each as long as the pool of templates.
    for (int number = campaign; number < campaign + 3 * static_cast<int>(pool); ++number) {
        SCOPED_TRACE(number);
        const Made made = first.Make(number);
        EXPECT_EQ(made, second.Make(number)) << "another game, the same level";
        EXPECT_FALSE(first.Manager().levels[made.templateIndex]->levelOptions.skipUpgradePart);
        EXPECT_EQ(made.orders.size(), EndlessRun::kOrderSets);
        EXPECT_TRUE(made.goal.Any());
        round.insert(made.templateIndex);
        // True at the last number of a round: with a pool of 5, at 4, 9 and 14 past the first
        // endless level. The set then has to hold 5 different templates, which leaves no room for
        // a repeat, and is emptied for the next round.
        if ((number - campaign + 1) % static_cast<int>(pool) == 0) {
            EXPECT_EQ(round.size(), pool) << "every template once a round";
            round.clear();
        }
    }
    EXPECT_NE(first.Make(campaign).orders, first.Make(campaign + static_cast<int>(pool)).orders)
        << "a template met again brings other orders";
}

TEST(EndlessRun, OrdersAreDishesTheRoomServesAndTheMachinesMakeAndTargetsRiseSlowly) {
    EndlessCafe cafe;
    const int campaign = cafe.Campaign();
    // Starting at 1 means that even the first endless level may not ask less than its template
    // does.
    float lastScale = 1.0f;
    for (int number = campaign; number < campaign + 40; ++number) {
        SCOPED_TRACE(number);
        const Made made = cafe.Make(number);
        const Level& source = *cafe.Manager().levels[made.templateIndex];
        // The machines are read from the template, since the shaped copy is already destroyed.
        const std::vector<const IngredientSO*> machines = source.MachineIngredients();
        for (const auto& set : made.orders) {
            ASSERT_FALSE(set.empty());
            ASSERT_LE(set.size(), 2u);
            for (const std::string& id : set) {
                const RecipesSO* recipe = cafe.world.content().Get<RecipesSO>(id);
                ASSERT_NE(recipe, nullptr);
                // A single ingredient that no machine makes would leave a guest with an order that
                // cannot be filled, so each one is looked up.
                for (const IngredientSO* ingredient : recipe->orderedIngredients)
                    EXPECT_NE(std::ranges::find(machines, ingredient), machines.end()) << id;
            }
        }
        // Against the template's own target: a level never asks less of its template than
        // the one before asked of its own (up to whole-gold rounding), and never past the cap.
        const float scale = made.target / source.levelOptions.goldTarget;
        // The slack covers rounding to whole gold: on a template that asks for 200, one gold is
        // 0.005 of the scale.
        EXPECT_GE(scale + 0.005f, lastScale);
        EXPECT_LE(scale, cafe.Manager().endlessRun.maxTargetScale + 0.005f);
        lastScale = scale;
    }
    // One step of growth is expected here. With a growth of 0.03, for example, a template asking
    // for 200 gold would give about 206.
    const Made early = cafe.Make(campaign);
    EXPECT_NEAR(early.target / cafe.Manager().levels[early.templateIndex]->levelOptions.goldTarget,
                1.0f + cafe.Manager().endlessRun.targetGrowth, 0.01f)
        << "the first endless level asks only a little more than its template";
}

TEST(EndlessRun, GuestsOfEveryKindTheCampaignBringsComeToIt) {
    EndlessCafe cafe;
    const GuestKindSO* critic = cafe.world.content().Get<GuestKindSO>("guests/critic");
    ASSERT_NE(critic, nullptr);
    // Every authored kind is cleared first, so the critic put into one level below is the only
    // kind the campaign has left. This must happen before the level is made, as shaping reads the
    // lists from the templates.
    for (const auto& level : cafe.Manager().levels) level->customerController->guestKinds.clear();
    cafe.Manager().levels[3]->customerController->guestKinds = {{critic, 1.0f}};
    const Made made = cafe.Make(cafe.Campaign() + 1);
    // The critic comes from the campaign as a whole, and regular guests are added to it as an
    // entry of their own.
    EXPECT_EQ(made.kinds, 2u) << "regular guests and the critic";
}

// Goes through the real start of the game. The saved level lies well past the list, so it cannot
// be an index into it, and the state at the end shows that play begins at the upgrade board with
// the money untouched.
TEST(EndlessRun, PlayingOnPastTheLastLevelKeepsTheGoldAndTheBoard) {
    testing_support::GameWorld world;
    world.BuildGameScene();
    const int campaign = static_cast<int>(LevelManager::Require().levels.size());
    // The level and the money are saved before the game starts, because the start takes the level
    // to play from the save.
    SaveLoadManager::SetLevel(campaign + 5);
    SaveLoadManager::SetMoney(4321.0f);
    LevelManager::Require().StartGame();
    world.Step();
    const Level& level = *LevelManager::Require().currentLevel;
    EXPECT_FALSE(level.levelOptions.skipUpgradePart);
    EXPECT_TRUE(level.levelOptions.bonusGoal.Any());
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 4321.0f);
    EXPECT_EQ(LevelManager::Require().State(), LevelManager::LevelStates::UpgradeSelectPhase);
}

// Breaks a copy of the real scene text in memory and reads the load report; the content on disk is
// not touched.
TEST(EndlessRun, AnEndlessTemplateOutsideTheListOrWithoutTheBoardIsNamed) {
    const std::filesystem::path content = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content";
    std::ifstream in(content / "scenes" / "game.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    // Replaces the first match only. Text that is not found fails the test, so a reworded scene
    // file cannot leave the copy unbroken unnoticed.
    const auto replace = [&scene](const std::string& from, const std::string& to) {
        const std::size_t at = scene.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        scene.replace(at, from.size(), to);
    };
    // The copy gets a name of its own because the real scene is loaded into the same database.
    replace(R"("template": "scenes/game")", R"("template": "scenes/broken")");
    // Both entries go to the front of the list, which fixes the indices in the messages: 0 for the
    // level outside the list, 1 for the one without the board.
    replace(
        R"("endlessRun": {"templates": [)",
        R"("endlessRun": {"templates": [{"template": "levels/level_serving"}, {"template": "levels/level_01"}, )");
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    // All the content is loaded first, so that what the broken scene refers to is already known
    // and its faults are the ones reported.
    ASSERT_TRUE(db.LoadDirectory(content).Ok());
    std::string lines;
    for (const auto& line : db.Load({{"content/scenes/broken.json", scene}}).Lines()) lines += line + "\n";
    EXPECT_NE(lines.find("/endlessRun/templates/0: the endless run plays only templates of the level list"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("/endlessRun/templates/1: an endless level needs the upgrade board"),
              std::string::npos)
        << lines;
}

}  // namespace
}  // namespace Brimvale
