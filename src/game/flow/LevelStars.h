#pragma once
// LevelStars: how many stars a won level is worth, decided here alone so that the completed
// panel, the saved best stars and the map agree. A win is rated by the share of the level's
// time still left when the target was reached; a win that needed bought extra time is worth
// one star at most, whatever was left of it. The shares are also what the level's intro and
// the HUD show as times ("3 stars with 00:36 left").

namespace Brimvale {

class Level;
struct LevelOptions;

struct LevelStars {
    static constexpr int kMax = 3;
    // Shares of the level time left at the win that earn the third and the second star.
    static constexpr float kThreeStarShare = 0.3f;
    static constexpr float kTwoStarShare = 0.1f;

    // 1 to 3 stars for a win with this share (0..1) of the level time left.
    static int For(float shareOfTimeLeft, bool hadExtraTime);
    // The stars of the level as it stands now, read as a win.
    static int Of(const Level& level);
    // The most stars the level can give.
    static int MaxFor(const LevelOptions& options);
    // Seconds that must be left on the clock at the win for this many stars (0 for one star).
    static float TimeLeftFor(const LevelOptions& options, int stars);
};

}  // namespace Brimvale
