#include "src/game/flow/LevelStars.h"

#include "src/game/level/Level.h"

namespace Brimvale {

int LevelStars::For(float shareOfTimeLeft, bool hadExtraTime) {
    if (hadExtraTime) return 1;
    if (shareOfTimeLeft >= kThreeStarShare) return 3;
    if (shareOfTimeLeft >= kTwoStarShare) return 2;
    return 1;
}

int LevelStars::Of(const Level& level) {
    const float levelTime = level.levelOptions.levelTime;
    const float share = levelTime > 0.0f ? level.GetRemainTime() / levelTime : 0.0f;
    return For(share, level.hadExtraTime);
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
