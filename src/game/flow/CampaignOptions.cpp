/*
 * Names the campaign's tunable fields for the content system and gives the numeric ones their
 * allowed ranges.
 */
#include "src/game/level/CampaignOptions.h"

#include "engine/assets/Fields.h"
#include "src/game/level/LevelOptions.h"

namespace Brimvale {

void StageInfo::Describe(engine::Fields<StageInfo>& f) {
    f("name", &StageInfo::name);
    f("picture", &StageInfo::picture);
    // A share of the stage before: 0.5 asks for 15 of 30 possible stars.
    f("starShareToOpen", &StageInfo::starShareToOpen, engine::Range::From(0, 1));
}

void CampaignOptions::Describe(engine::Fields<CampaignOptions>& f) {
    f("stages", &CampaignOptions::stages);
    // At least 1, so a reward always costs stars.
    f("starsPerReward", &CampaignOptions::starsPerReward, engine::Range::From(1, LevelOptions::kMaxCount));
    f("rewardGold", &CampaignOptions::rewardGold, engine::Range::From(0, LevelOptions::kMaxGold));
    f("rewardGrowth", &CampaignOptions::rewardGrowth, engine::Range::From(0, LevelOptions::kMaxGold));
}

}  // namespace Brimvale
