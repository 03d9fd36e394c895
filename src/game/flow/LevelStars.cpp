/*
 * Rates a win by first reducing a level to a plain Win record, then scoring that record, so the
 * rules themselves need no live level.
 */
#include "src/game/flow/LevelStars.h"

#include <algorithm>

#include "src/game/level/Level.h"

namespace Brimvale {

int LevelStars::For(const Win& win) {
    if (win.hadExtraTime) return 1;
    int stars = 1;
    if (win.hasGoal)
        stars = (win.shareOfTimeLeft >= kThreeStarShare ? 2 : 1) + (win.goalMet ? 1 : 0);
    else if (win.shareOfTimeLeft >= kThreeStarShare)
        stars = 3;
    else if (win.shareOfTimeLeft >= kTwoStarShare)
        stars = 2;
    // The clamp below gives back the last star: a one-star win less the critic's star is 0 and
    // returns as 1.
    if (win.criticKeptWaiting) --stars;
    return std::clamp(stars, 1, kMax);
}

int LevelStars::For(float shareOfTimeLeft, bool hadExtraTime) {
    return For(Win{shareOfTimeLeft, hadExtraTime});
}

LevelStars::Win LevelStars::WinOf(const Level& level) {
    const float levelTime = level.levelOptions.levelTime;
    const BonusGoal& goal = level.levelOptions.bonusGoal;
    const LevelTally tally = level.Tally();
    // A level time of zero or less counts as a share of 0, which avoids the division; 60 s left of
    // 150 gives 0.4.
    return {levelTime > 0.0f ? level.GetRemainTime() / levelTime : 0.0f, level.hadExtraTime, goal.Any(),
            goal.Any() && goal.IsMet(tally), tally.criticsKeptWaiting > 0};
}

int LevelStars::Of(const Level& level) {
    return For(WinOf(level));
}

int LevelStars::MaxFor(const LevelOptions&) {
    return kMax;
}

float LevelStars::TimeLeftFor(const LevelOptions& options, int stars) {
    if (stars >= 3) return options.levelTime * kThreeStarShare;
    if (stars == 2) return options.levelTime * kTwoStarShare;
    return 0.0f;
}

}  // namespace Brimvale
