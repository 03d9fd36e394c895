/*
 * Builds campaign maps from small hand-made saves and checks which levels are open and which
 * rewards are due. One helper fixes the campaign at four levels in two stages and varies just the
 * saved level, the stars, the rewards opened and whether the save keeps stars. Level numbers count
 * from 0, and the saved level is the next one to play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/game/flow/CampaignMap.h"

namespace Brimvale {
namespace {

using State = CampaignMap::LevelState;

// Two stages of two levels, three stars each; the second opens with half the first's stars.
CampaignMap Campaign(int savedLevel, const std::vector<int>& stars, int rewardsOpened = 0,
                     bool keepsStars = true) {
    CampaignOptions campaign;
    campaign.stages = {{"The Parlour", "parlour", 0.0f}, {"The Conservatory", "conservatory", 0.5f}};
    campaign.starsPerReward = 2;
    campaign.rewardGold = 100.0f;
    campaign.rewardGrowth = 50.0f;
    return CampaignMap::Build({0, 0, 1, 1}, {3, 3, 3, 3}, campaign, savedLevel, stars, rewardsOpened,
                              keepsStars);
}

std::vector<State> States(const CampaignMap& map) {
    std::vector<State> states;
    for (const CampaignMap::Level& level : map.Levels()) states.push_back(level.state);
    return states;
}

// The first stage holds 6 stars and the second asks for half, so 3 open it. Stars of 1 and 1 make
// 2 and leave it shut although both levels are finished; 2 and 1 make 3 and open it.
TEST(CampaignMap, AStageOpensOnceTheOneBeforeIsFinishedWithItsShareOfStars) {
    const CampaignMap early = Campaign(1, {2});
    EXPECT_EQ(States(early), (std::vector{State::Done, State::Current, State::Locked, State::Locked}));
    EXPECT_FALSE(early.Stages()[1].open);

    const CampaignMap short_ = Campaign(2, {1, 1});
    EXPECT_EQ(short_.Stages()[1].starsToOpen, 3);
    EXPECT_EQ(short_.Stages()[1].starsBefore, 2);
    EXPECT_FALSE(short_.Stages()[1].open);
    EXPECT_EQ(States(short_), (std::vector{State::Done, State::Done, State::Locked, State::Locked}));
    EXPECT_FALSE(short_.IsPlayable(2)) << "the saved level waits behind the gate";
    EXPECT_TRUE(short_.IsPlayable(0)) << "a replay for the missing stars";

    const CampaignMap enough = Campaign(2, {2, 1});
    EXPECT_TRUE(enough.Stages()[1].open);
    EXPECT_EQ(States(enough), (std::vector{State::Done, State::Done, State::Current, State::Locked}));
    EXPECT_FALSE(enough.IsPlayable(3));

    EXPECT_TRUE(Campaign(3, {0, 0}).Stages()[1].open) << "a player already in the stage is never stopped";
    EXPECT_TRUE(Campaign(2, {}, 0, false).Stages()[1].open) << "a save from before stars were kept";
}

// Five stars at two a reward earn 2 rewards; one is opened, so 1 waits, and the next comes at 6
// stars, 1 away.
TEST(CampaignMap, StarsOpenRewardsThatGrow) {
    const CampaignMap map = Campaign(4, {3, 1, 1, 0}, 1);
    EXPECT_EQ(map.TotalStars(), 5);
    EXPECT_EQ(map.RewardsEarned(), 2);
    EXPECT_EQ(map.RewardsWaiting(), 1);
    EXPECT_FLOAT_EQ(map.RewardGold(0), 100.0f);
    EXPECT_FLOAT_EQ(map.RewardGold(1), 150.0f);
    EXPECT_EQ(map.StarsToNextReward(), 1);
    EXPECT_EQ(Campaign(4, {3, 1}, 9).RewardsWaiting(), 0) << "a save that says more were opened owes none";
}

// The list ends at level 3, so a saved level of 6 belongs to the last stage. Listed levels stay
// open for replay.
TEST(CampaignMap, PastTheListOnlyTheLevelComeToIsPlayed) {
    const CampaignMap map = Campaign(6, {3, 3, 3, 3});
    EXPECT_TRUE(map.PastTheList());
    EXPECT_TRUE(map.IsPlayable(6));
    EXPECT_FALSE(map.IsPlayable(5));
    EXPECT_TRUE(map.IsPlayable(1));
    EXPECT_EQ(map.StageOf(6), &map.Stages().back());
    EXPECT_FALSE(map.IsPlayable(-1));
    EXPECT_FALSE(map.IsPlayable(7));
}

}  // namespace
}  // namespace Brimvale
