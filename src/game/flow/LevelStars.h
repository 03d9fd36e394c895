#pragma once
// LevelStars: how many of three stars a won level is worth, decided here alone so that the
// completed panel and anything else that rates a win agree. A win is rated by the share of
// the level's time still left when the target was reached; a win that needed bought extra
// time is worth one star at most, whatever was left of it.

namespace Brimvale {

class Level;

struct LevelStars {
    static constexpr int kMax = 3;
    // Shares of the level time left at the win that earn the third and the second star.
    static constexpr float kThreeStarShare = 0.3f;
    static constexpr float kTwoStarShare = 0.1f;

    // 1 to 3 stars for a win with this share (0..1) of the level time left.
    static int For(float shareOfTimeLeft, bool hadExtraTime);
    // The stars of the level as it stands now, read as a win.
    static int Of(const Level& level);
};

}  // namespace Brimvale
