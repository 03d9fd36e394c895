#pragma once
// LevelStars: how many stars a won level is worth, decided here alone so that the completed
// panel, the saved best stars and the map agree. The shares are also what the level's intro
// and the HUD show as times ("3 stars with 00:36 left").
//
//   the clock     a level without a bonus goal: three stars with 30 % of its time left at
//                 the win, two with 10 %, else one. A level with a goal: two stars with
//                 30 % left, else one; the goal met gives the third.
//   a critic      kept waiting (served late or lost) takes one star off, never the last.
//   extra time    a win that needed bought extra time is worth one star, whatever else.

namespace Brimvale {

class Level;
struct LevelOptions;

struct LevelStars {
    static constexpr int kMax = 3;
    // Shares of the level time left at the win that earn the third and the second star.
    static constexpr float kThreeStarShare = 0.3f;
    static constexpr float kTwoStarShare = 0.1f;

    struct Win {
        float shareOfTimeLeft = 0.0f;  // 0..1
        bool hadExtraTime = false;
        bool hasGoal = false;
        bool goalMet = false;
        bool criticKeptWaiting = false;
    };

    // 1 to 3 stars for such a win.
    static int For(const Win& win);
    // A win of a level without a goal or critics, with this share of its time left.
    static int For(float shareOfTimeLeft, bool hadExtraTime);
    // The level as it stands now, read as a win.
    static Win WinOf(const Level& level);
    static int Of(const Level& level);
    // The most stars the level can give.
    static int MaxFor(const LevelOptions& options);
    // Seconds that must be left on the clock at the win for this many stars (0 for one star).
    static float TimeLeftFor(const LevelOptions& options, int stars);
};

}  // namespace Brimvale
