// A level's end meets a power cut at each of its disk syncs, for each way a level ends. Its gold,
// level number and board survive whole or not at all, and once the level's line has said the end
// was saved, they survive every cut, also one the moment after.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/PersistentStore.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/GameWorld.h"
#include "tests/common/PowerCut.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

using State = std::vector<std::string>;

// Puts the key in front of each description, so two states compare with == and a failed comparison
// shows which saved value differs.
State SavedState(const engine::PersistentStore& store) {
    State state;
    for (const char* key : {"MoneySave", "LevelSave", "PlacedPowerUps", "CompletedTutorials"})
        state.push_back(std::string(key) + ": " + store.Describe(key));
    return state;
}

// The first board level in play, on the save of a player who has seen its lesson and kept a piece.
void PlayTheFirstBoardLevel(testing_support::GameWorld& world) {
    // The save is prepared before the scene is built, because the level is chosen and loaded from
    // it on the first step.
    testing_support::MarkTutorialsSeen();
    testing_support::MarkFirstBoardDone();
    SaveLoadManager::SetLevel(testing_support::kFirstBoardLevel);
    SaveLoadManager::SetMoney(500.0f);
    world.scene().System<LevelResultLog>();  // watching from the start, as the executable's is
    world.BuildGameScene();
    world.Step();
    LevelManager::Require().SkipUpgradeSelectedPhase();
    world.Seconds(1.2f);
}

Level& Current() {
    return *LevelManager::Require().currentLevel;
}

void RunOutTheClock(testing_support::GameWorld& world) {
    // Far less than one frame, so the next step ends the level by its clock.
    Current()._remainTime = 0.001f;
    world.Step();
}

struct LevelEnd {
    const char* name;
    std::function<void(testing_support::GameWorld&)> end;
    // GoogleTest finds this friend through the argument's type and prints the name in place of the
    // raw bytes.
    friend void PrintTo(const LevelEnd& levelEnd, std::ostream* out) { *out << levelEnd.name; }
};

const LevelEnd kLevelEnds[] = {
    {"won on reaching the target",
     [](testing_support::GameWorld&) { Current().GoldEarnedFromTip(Current().levelOptions.goldTarget); }},
    {"won as the clock ran out",
     [](testing_support::GameWorld& world) {
         // The gold comes before the target is lowered to 40, so the win is left for the clock to
         // find: 50 is at least 40 when time runs out.
         Current().GoldEarnedFromTip(50.0f);
         Current().levelOptions.goldTarget = 40.0f;
         RunOutTheClock(world);
     }},
    {"failed as the clock ran out",
     [](testing_support::GameWorld& world) {
         Current().GoldEarnedFromTip(99.5f);
         RunOutTheClock(world);
     }},
    {"won after extra time",
     [](testing_support::GameWorld& world) {
         // This level ends twice, first failed and then won, so its syncs include those of both
         // ends.
         RunOutTheClock(world);
         LevelManager::Require().AddExtraTimeState();
         world.Step();
         Current().GoldEarnedFromTip(Current().levelOptions.goldTarget);
     }},
};

class LevelEndPowerCut : public testing::TestWithParam<LevelEnd> {};

TEST_P(LevelEndPowerCut, WhatTheLevelsLineCalledSavedSurvivesACutAtEverySync) {
    // Declared ahead of every world, so it is still there while each of them is torn down.
    testing_support::PowerCut power;
    State before, after;
    int syncs = 0;
    {
        testing_support::GameWorld world;
        PlayTheFirstBoardLevel(world);
        before = SavedState(world.save().store());
        // Syncs made while the level was set up are subtracted, leaving those that belong to the
        // end itself.
        const int atStart = power.Syncs();
        GetParam().end(world);
        world.Step();
        syncs = power.Syncs() - atStart;
        after = SavedState(world.save().store());
        ASSERT_FALSE(world.scene().System<LevelResultLog>().Results().empty());
    }
    // If the end changed nothing in the save, every survival check below would pass without
    // proving anything.
    ASSERT_NE(before, after);
    // The first run counted the syncs, and each cut now gets a fresh world. With 3 syncs the cuts
    // are 1 to 4, where the fourth lies beyond the end's last sync, so the power goes only at the
    // explicit Cut below.
    for (int cut = 1; cut <= syncs + 1; ++cut) {
        SCOPED_TRACE("power cut at sync " + std::to_string(cut) + " of " + std::to_string(syncs));
        testing_support::ExpectedLog log;
        testing_support::GameWorld world;
        PlayTheFirstBoardLevel(world);
        ASSERT_EQ(SavedState(world.save().store()), before);
        power.CutAtSync(cut);
        GetParam().end(world);
        world.Step();
        const auto& results = world.scene().System<LevelResultLog>().Results();
        ASSERT_FALSE(results.empty());
        const bool told = results.back().saveFailure.empty();
        power.Cut();
        world.save().Reopen([&power] { power.Reboot(); });
        const State survived = SavedState(world.save().store());
        // A level reported as saved must come back exactly as in the uncut run. Otherwise the old
        // state is accepted too, but a mixture, such as new gold beside the old level number,
        // fails.
        if (told)
            EXPECT_EQ(survived, after) << results.back().Line();
        else
            EXPECT_TRUE(survived == before || survived == after) << testing::PrintToString(survived);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, LevelEndPowerCut, testing::ValuesIn(kLevelEnds),
                         [](const testing::TestParamInfo<LevelEnd>& param) {
                             // GoogleTest allows no spaces in these names, so "won after extra
                             // time" becomes "wonafterextratime". Names must stay distinct after
                             // that. The cast is needed because isalnum is undefined for negative
                             // char values.
                             std::string name;
                             for (const char* c = param.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
}  // namespace Brimvale
