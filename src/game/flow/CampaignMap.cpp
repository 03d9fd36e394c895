/*
 * Works out which stages and levels are open from the level list, the saved level and the stars
 * won. Of gathers these from the manager and the save, and Build computes the map from its
 * arguments alone. Build goes in three passes, each needing the one before: group levels into
 * stages, decide which stages are open, then set each level's state. The queries afterwards only
 * read the finished map.
 */
#include "src/game/flow/CampaignMap.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "src/core/CampaignProgress.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelStars.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

CampaignMap CampaignMap::Of(const LevelManager& manager) {
    std::vector<int> stageOfLevel;
    std::vector<int> maxStars;
    for (const engine::Ref<Brimvale::Level>& level : manager.levels) {
        // A null level still takes its place with default values, so that a level's number stays
        // equal to its index in the list.
        stageOfLevel.push_back(level ? level->levelOptions.stageIndex : 0);
        maxStars.push_back(level ? LevelStars::MaxFor(level->levelOptions) : LevelStars::kMax);
    }
    return Build(stageOfLevel, maxStars, manager.campaign, SaveLoadManager::GetLevel(),
                 CampaignProgress::BestStars(), CampaignProgress::StarRewardsOpened(),
                 CampaignProgress::KeepsStars());
}

CampaignMap CampaignMap::Build(const std::vector<int>& stageOfLevel, const std::vector<int>& maxStarsOfLevel,
                               const CampaignOptions& campaign, int savedLevel,
                               const std::vector<int>& bestStars, int rewardsOpened, bool keepsStars) {
    CampaignMap map;
    map._campaign = campaign;
    map._savedLevel = savedLevel;
    map._rewardsOpened = std::max(rewardsOpened, 0);
    map._totalStars = std::accumulate(bestStars.begin(), bestStars.end(), 0);
    const auto starsOf = [&](int number) {
        // Levels beyond the end of the saved list count as 0 stars.
        return number < static_cast<int>(bestStars.size()) ? bestStars[static_cast<std::size_t>(number)] : 0;
    };

    for (std::size_t i = 0; i < stageOfLevel.size(); ++i) {
        const int number = static_cast<int>(i);
        const int stage = stageOfLevel[i];
        // Only neighbouring levels are grouped: stages 0, 0, 1, 1, 1 give two groups, starting at
        // levels 0 and 2. An index that comes back later would start another group.
        if (map._stages.empty() || map._stages.back().index != stage)
            map._stages.push_back({.index = stage, .firstLevel = number});
        Stage& group = map._stages.back();
        const int maxStars = i < maxStarsOfLevel.size() ? maxStarsOfLevel[i] : LevelStars::kMax;
        ++group.levelCount;
        // Saved stars are capped at what the level now offers, so a stage can't hold more than its
        // maximum. _totalStars above is summed without this cap.
        group.stars += std::min(starsOf(number), maxStars);
        group.maxStars += maxStars;
        map._levels.push_back({.number = number,
                               .stage = stage,
                               .stars = std::min(starsOf(number), maxStars),
                               .maxStars = maxStars});
    }
    for (std::size_t s = 0; s < map._stages.size(); ++s) {
        Stage& stage = map._stages[s];
        stage.reached = savedLevel >= stage.firstLevel;
        if (s == 0) {
            stage.open = true;
            continue;
        }
        const Stage& before = map._stages[s - 1];
        const float share = static_cast<std::size_t>(stage.index) < campaign.stages.size()
                                ? campaign.stages[static_cast<std::size_t>(stage.index)].starShareToOpen
                                : 0.0f;
        // A little below the exact product, so a share authored as a round fraction of the stars
        // asks for exactly that many.
        stage.starsToOpen = static_cast<int>(std::ceil(share * static_cast<float>(before.maxStars) - 1e-4f));
        stage.starsBefore = before.stars;
        const bool playingIn = savedLevel > stage.firstLevel;
        // The stage must be reached in every case. Its star demand is then waived if the save is
        // already past its first level, or if the save keeps no stars to count.
        stage.open = stage.reached && (stage.starsBefore >= stage.starsToOpen || playingIn || !keepsStars);
    }
    for (Level& level : map._levels) {
        const Stage* stage = map.StageOf(level.number);
        const bool open = stage && stage->open;
        if (level.number < savedLevel && open)
            level.state = LevelState::Done;
        else if (level.number == savedLevel && open)
            level.state = LevelState::Current;
        else
            level.state = LevelState::Locked;
    }
    return map;
}

// Stages lie end to end, so the first one whose end is beyond the number holds it. Numbers past
// the list belong to the last stage.
const CampaignMap::Stage* CampaignMap::StageOf(int levelNumber) const {
    if (_stages.empty() || levelNumber < 0) return nullptr;
    for (const Stage& stage : _stages)
        if (levelNumber < stage.firstLevel + stage.levelCount) return &stage;
    return &_stages.back();
}

// With 20 levels in the list and a saved level of 23, level 23 and levels 0 to 19 can be played if
// their stage is open, but 20 to 22 can't.
bool CampaignMap::IsPlayable(int levelNumber) const {
    if (levelNumber < 0 || levelNumber > _savedLevel) return false;
    const Stage* stage = StageOf(levelNumber);
    if (!stage || !stage->open) return false;
    // Past the list only the level the café has come to is played; the levels met there are
    // the list's own again.
    return levelNumber < static_cast<int>(_levels.size()) || levelNumber == _savedLevel;
}

int CampaignMap::RewardsEarned() const {
    // Whole rewards only: 7 stars at 3 per reward earn 2. The test also avoids dividing by zero.
    return _campaign.starsPerReward > 0 ? _totalStars / _campaign.starsPerReward : 0;
}

float CampaignMap::RewardGold(int index) const {
    // Grows by a fixed step from index 0: 100 gold with a growth of 50 gives 200 at index 2.
    return _campaign.rewardGold + _campaign.rewardGrowth * static_cast<float>(std::max(index, 0));
}

int CampaignMap::StarsToNextReward() const {
    const int per = std::max(_campaign.starsPerReward, 1);
    // 7 stars at 3 per reward leave 2 to go. On an exact multiple such as 9 the answer is a full
    // 3, not 0, as it counts towards the reward after that.
    return per - _totalStars % per;
}

}  // namespace Brimvale
