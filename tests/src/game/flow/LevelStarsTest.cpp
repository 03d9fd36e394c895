// How many stars a win is worth: by the share of the level time left, at most one after
// bought extra time; on a level with a bonus goal the goal gives the third; a critic kept
// waiting takes one off.
#include <gtest/gtest.h>

#include "src/game/flow/LevelStars.h"

namespace Brimvale {
namespace {

TEST(LevelStars, ShareOfTimeLeftRatesTheWinAndExtraTimeCapsItAtOne) {
    const struct {
        float share;
        bool extraTime;
        int stars;
    } cases[] = {
        {1.0f, false, 3},  {0.3f, false, 3}, {0.29f, false, 2}, {0.1f, false, 2},
        {0.09f, false, 1}, {0.0f, false, 1}, {1.0f, true, 1},   {0.5f, true, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelStars::For(c.share, c.extraTime), c.stars)
            << c.share << (c.extraTime ? " after extra time" : "");
}

TEST(LevelStars, ABonusGoalGivesTheThirdStarAndACriticKeptWaitingTakesOneOff) {
    using Win = LevelStars::Win;
    const struct {
        const char* name;
        Win win;
        int stars;
    } cases[] = {
        {"goal met with plenty of time", {0.5f, false, true, true, false}, 3},
        {"goal met with little time", {0.2f, false, true, true, false}, 2},
        {"goal missed with plenty of time", {0.5f, false, true, false, false}, 2},
        {"goal missed with little time", {0.05f, false, true, false, false}, 1},
        {"goal met after extra time", {0.5f, true, true, true, false}, 1},
        {"no goal, a critic kept waiting", {0.5f, false, false, false, true}, 2},
        {"goal met, a critic kept waiting", {0.5f, false, true, true, true}, 2},
        {"a critic never takes the last star", {0.05f, false, false, false, true}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelStars::For(c.win), c.stars) << c.name;
}

}  // namespace
}  // namespace Brimvale
