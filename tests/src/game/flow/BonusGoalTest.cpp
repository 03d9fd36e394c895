// A level's bonus goal: what it says, how far the attempt has come and when it is met.
#include "src/game/level/BonusGoal.h"

#include <gtest/gtest.h>

namespace Brimvale {
namespace {

// In each tally the first number is guests served, the second guests lost and the last the combo
// multiplier. Reaching the amount exactly is enough: 12 of 12 guests and x1.5 for 1.5 are both
// met. Losing no guest has no use for its amount and is met from the start until a guest is lost.
TEST(BonusGoal, SaysWhatItAsksAndIsJudgedOnTheTally) {
    const struct {
        BonusGoal goal;
        LevelTally tally;
        const char* text;
        const char* progress;
        bool met;
    } cases[] = {
        {{BonusGoalType::ServeGuests, 12.0f}, {5, 0, 0, 1.0f}, "Serve 12 guests", "5/12", false},
        {{BonusGoalType::ServeGuests, 12.0f}, {12, 3, 0, 1.0f}, "Serve 12 guests", "12/12", true},
        {{BonusGoalType::LoseNoGuest, 0.0f}, {9, 0, 0, 1.0f}, "Lose no guest", "0 lost", true},
        {{BonusGoalType::LoseNoGuest, 0.0f}, {9, 2, 0, 1.0f}, "Lose no guest", "2 lost", false},
        {{BonusGoalType::ReachCombo, 2.0f}, {3, 0, 0, 1.5f}, "Reach combo x2", "x1.5", false},
        {{BonusGoalType::ReachCombo, 1.5f}, {3, 0, 0, 1.5f}, "Reach combo x1.5", "x1.5", true},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.goal.Any());
        EXPECT_EQ(c.goal.Text(), c.text);
        EXPECT_EQ(c.goal.Progress(c.tally), c.progress) << c.text;
        EXPECT_EQ(c.goal.IsMet(c.tally), c.met) << c.text << " at " << c.progress;
    }
    // A default goal asks nothing, yet it counts as not met, even on a tally of 99 guests and a x2
    // combo.
    const BonusGoal none;
    EXPECT_FALSE(none.Any());
    EXPECT_FALSE(none.IsMet({99, 0, 0, 2.0f}));
    EXPECT_TRUE(none.Text().empty());
}

}  // namespace
}  // namespace Brimvale
