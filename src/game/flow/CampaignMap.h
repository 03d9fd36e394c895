#pragma once
// CampaignMap: the campaign as the level map shows it, read from the level list, the campaign's
// stages and the save: every level with its best stars and whether it is done, the one to play
// now, or locked; every stage with the stars its levels hold and what opens it; the stars
// collected and the rewards they open.
//
// A stage opens once the stage before it is finished and its levels hold a share of the stars
// they could give (StageInfo::starShareToOpen); until then its levels stay locked, the saved
// level among them, and the map says how many stars are missing. A finished level can be
// played again (a replay) while its stage is open. Once the level number has passed the list
// the café plays on past it; the map shows that as one more entry after the last stage.
//
// A stage the saved level has gone past stays open whatever its stars: the gate stops a player
// arriving at a stage, never one already playing in it. A save that keeps no stars at all
// comes from before stars were kept; nothing it has reached is closed.

#include <vector>

#include "src/game/level/CampaignOptions.h"

namespace Brimvale {

class LevelManager;

class CampaignMap {
public:
    enum class LevelState { Done, Current, Locked };

    struct Level {
        int number = 0;  // the saved level number (0-based)
        int stage = 0;   // index into CampaignOptions::stages
        int stars = 0;
        int maxStars = 0;
        LevelState state = LevelState::Locked;
    };

    struct Stage {
        int index = 0;
        int firstLevel = 0;
        int levelCount = 0;
        int stars = 0;     // held by its levels
        int maxStars = 0;  // its levels could give
        // Stars the stage before must hold (0 for the first stage), and whether it does.
        int starsToOpen = 0;
        int starsBefore = 0;
        bool reached = false;  // the stage before it is finished
        bool open = false;
    };

    // The map of the running game: its level list and campaign, and the save.
    static CampaignMap Of(const LevelManager& manager);
    // stageOfLevel and maxStarsOfLevel by level number (the list's length); bestStars by level
    // number as the save keeps them.
    static CampaignMap Build(const std::vector<int>& stageOfLevel, const std::vector<int>& maxStarsOfLevel,
                             const CampaignOptions& campaign, int savedLevel,
                             const std::vector<int>& bestStars, int rewardsOpened, bool keepsStars = true);

    const std::vector<Level>& Levels() const { return _levels; }
    const std::vector<Stage>& Stages() const { return _stages; }
    const CampaignOptions& Campaign() const { return _campaign; }
    int SavedLevel() const { return _savedLevel; }
    int TotalStars() const { return _totalStars; }
    // The saved level is past the list: the café plays on beyond the campaign.
    bool PastTheList() const { return _savedLevel >= static_cast<int>(_levels.size()); }
    // The stage of a level number (the last stage's for a number past the list).
    const Stage* StageOf(int levelNumber) const;
    // Whether this level may be started now: the saved level, or a finished one to replay, in
    // an open stage.
    bool IsPlayable(int levelNumber) const;

    // Rewards the stars have opened, those not yet collected, and the gold of reward `index`
    // (0-based).
    int RewardsEarned() const;
    int RewardsWaiting() const {
        return RewardsEarned() > _rewardsOpened ? RewardsEarned() - _rewardsOpened : 0;
    }
    float RewardGold(int index) const;
    // Stars still to collect for the next reward after the last one earned.
    int StarsToNextReward() const;
    int RewardsOpened() const { return _rewardsOpened; }

private:
    std::vector<Level> _levels;
    std::vector<Stage> _stages;
    CampaignOptions _campaign;
    int _savedLevel = 0;
    int _totalStars = 0;
    int _rewardsOpened = 0;
};

}  // namespace Brimvale
