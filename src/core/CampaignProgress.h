#pragma once
// CampaignProgress: what the save keeps of the campaign besides gold and level number — the
// best stars of every level ("LevelStars"), the decorations bought for the café
// ("Decorations", ids of the content's decorations) and how many star rewards have been opened
// ("StarRewardsOpened"). Read on demand and written at once, like the rest of the progress, so
// a level's end writes its stars in the transaction that pays it.
//
// The save is outside input: a value that does not read (ProgressRecords.h) warns, once per
// value, and what cannot be read counts as none. Nothing is ever written from a value that was
// not read whole: a level's new best rewrites the list with the damaged entries as 0 stars.

#include <string>
#include <string_view>
#include <vector>

namespace Brimvale {

class CampaignProgress {
public:
    // Stars are kept for this many levels; a level number past it is never rated (an endless
    // café's ten-thousandth level).
    static constexpr int kStarredLevels = 10000;

    // Entry n: the best stars of level number n (0-based); levels past the list have none.
    static std::vector<int> BestStars();
    // Whether the save keeps stars at all (a save from before they were kept has none).
    static bool KeepsStars();
    static int StarsOf(int levelNumber);
    static int TotalStars();
    // Keeps the stars when they beat the level's best; true when they did.
    static bool RecordStars(int levelNumber, int stars);

    static std::vector<std::string> OwnedDecorations();
    static bool Owns(std::string_view decorationId);
    // Adds the id once; the order of purchase is kept.
    static void AddDecoration(std::string_view decorationId);

    static int StarRewardsOpened();
    static void SetStarRewardsOpened(int opened);
};

}  // namespace Brimvale
