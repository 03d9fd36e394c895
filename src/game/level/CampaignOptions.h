#pragma once
// CampaignOptions: the shape of the campaign around its levels — the stages the levels are
// grouped in (each with its name and the picture of its room, and the share of the stars of
// the stage before it that opens it) and the rewards that collected stars open. Authored on
// the level manager beside the level list; the map and the level flow read it.

#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

struct StageInfo {
    std::string name;     // "The Parlour"
    std::string picture;  // atlas sprite of the room, for the map's header
    // Of the stars the stage before could give, the share its levels must hold for this one
    // to open (besides that stage being finished); 0 for the first stage.
    float starShareToOpen = 0.0f;

    static void Describe(engine::Fields<StageInfo>& f);
};

struct CampaignOptions {
    // By stage index; every level's stageIndex needs its entry.
    std::vector<StageInfo> stages;
    // Every this many stars collected open one reward: gold, the first rewardGold and each
    // later one rewardGrowth more.
    int starsPerReward = 10;
    float rewardGold = 100.0f;
    float rewardGrowth = 50.0f;

    static void Describe(engine::Fields<CampaignOptions>& f);
};

}  // namespace Brimvale
