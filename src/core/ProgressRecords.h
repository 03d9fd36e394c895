#pragma once
// ProgressRecords: the saved forms of the campaign's progress beyond gold and level number,
// each one compact JSON object with a single list, as the board and the tutorials are kept:
//   "LevelStars"   {"LevelStars":[3,2,0,1]}   the best stars of each level, by level number
//                                             (0: not won yet)
//   "Decorations"  {"Decorations":["decorations/parlour_fern"]}   the café's bought
//                                             decorations, by id, in the order bought
//
// Reading is forgiving, as the save may come from an older or a damaged game: text that is not
// the object, or is beyond what a saved value may hold, reads as none; an entry of the wrong
// kind or out of range is reported (quoting at most a short prefix of it) and counts as none —
// a bad star count as 0 stars for that level, the later levels keeping theirs — and a repeated
// decoration is reported and kept once.

#include <string>
#include <string_view>
#include <vector>

namespace Brimvale {

struct LevelStarsRecord {
    // A level may earn one star more than the three of its clock: a bonus goal's.
    static constexpr int kMostStarsPerLevel = 4;

    std::vector<int> LevelStars;

    std::string ToJson() const;
    // problems gets one line per thing skipped, naming where it is in the value.
    static LevelStarsRecord FromJson(std::string_view text, std::vector<std::string>& problems);
};

struct DecorationsRecord {
    // Longer ids are no id the content gives.
    static constexpr std::size_t kMaxIdBytes = 120;

    std::vector<std::string> Decorations;

    std::string ToJson() const;
    static DecorationsRecord FromJson(std::string_view text, std::vector<std::string>& problems);
};

}  // namespace Brimvale
