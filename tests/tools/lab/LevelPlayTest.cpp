// One level measured over its whole clock: with the target out of reach the level runs to the
// bell, the earnings by second only grow and end at what the run earned, and they cross the
// real target at the moment the real run won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/common/ExecutableRun.h"
#include "tests/common/GameWorld.h"
#include "tools/lab/LevelPlay.h"

namespace Brimvale {
namespace {

TEST(LevelPlay, WithTheTargetOutOfReachTheWholeClockIsPlayedAndItsEarningsKept) {
    testing_support::GameWorld world(testing_support::GameWorld::OwnContent{});
    const auto save = testing_support::FreshTempDir("level-play") / "save";
    const PlayerModel skilled = PlayerModel::Skilled();
    const LabOutcome real = PlayLevel(world.content(), 0, skilled, 9, {}, PlayUntil::FirstEnd, save).outcome;
    ASSERT_TRUE(real.won);

    LevelPlayed whole;
    {
        const TargetOutOfReach lifted(world.content(), 0);
        whole = PlayLevel(world.content(), 0, skilled, 9, {}, PlayUntil::FirstEnd, save, true);
    }
    EXPECT_EQ(CampaignLevels(world.content())[0].goldTarget, real.target) << "the target is back";
    EXPECT_FALSE(whole.outcome.won);
    EXPECT_EQ(whole.outcome.timeLeft, 0.0f);
    const std::vector<float>& bySecond = whole.earnedBySecond;
    ASSERT_EQ(bySecond.size(), static_cast<std::size_t>(real.clock));
    EXPECT_TRUE(std::is_sorted(bySecond.begin(), bySecond.end()));
    EXPECT_EQ(bySecond.back(), whole.outcome.earned);
    EXPECT_GT(whole.outcome.earned, real.earned) << "play went on past the target";
    // Same seed, same play until the real target is reached: it is first reached within the
    // second the real run won in.
    const auto crossed =
        std::find_if(bySecond.begin(), bySecond.end(), [&](float e) { return e >= real.target; });
    ASSERT_NE(crossed, bySecond.end());
    const float secondWon = real.clock - real.timeLeft;
    EXPECT_EQ(static_cast<float>(crossed - bySecond.begin() + 1), std::ceil(secondWon)) << secondWon;
}

}  // namespace
}  // namespace Brimvale
