#pragma once
// ArrivalCache: the saves players of each model arrive at each level with, kept on disk so
// that a run of level 20 starts from the save its seed reached rather than replaying 1–19.
// One small JSON file per save:
//   <root>/<build>/level-NN-<key>/<model>-<seed>.json
// where <build> is the lab's own build and <key> the level's arrival key (ArrivalKeys): a
// rebuilt lab, or a change to the content an earlier level reads, reads other files, and
// stale ones are never read again. At start the folders of other builds are removed once
// they have gone unused for a day and are not among the three used last, so a machine where
// several labs run keeps each one's saves while it works.
//
// An entry also says whether the player had to be carried past an earlier level. Files are
// written whole (a temporary file renamed into place), so workers and parallel labs writing
// the same entry never leave half of one; an entry that cannot be read is reported and
// counts as missing.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/lab/SaveSnapshot.h"

namespace Brimvale {

struct Arrival {
    SaveSnapshot save;
    bool carried = false;  // past some earlier level without winning it
};

class ArrivalCache {
public:
    // `keys[n]`: the arrival key of level index n.
    ArrivalCache(std::filesystem::path root, std::uint64_t build, std::vector<std::uint64_t> keys);

    // The default root: $XDG_CACHE_HOME/brimvale/lab, else ~/.cache/brimvale/lab.
    static std::filesystem::path DefaultRoot();
    // Removes the folders of other builds as described above, and marks this build's as used.
    void Prune() const;

    // Level 0's arrival is always a new save; past the keys there is nothing.
    std::optional<Arrival> Find(int levelIndex, std::string_view model, std::uint32_t seed) const;
    void Keep(int levelIndex, std::string_view model, std::uint32_t seed, const Arrival& arrival) const;
    std::filesystem::path PathOf(int levelIndex, std::string_view model, std::uint32_t seed) const;
    const std::filesystem::path& BuildFolder() const { return _build; }

private:
    std::filesystem::path _root;
    std::filesystem::path _build;
    std::vector<std::uint64_t> _keys;
};

}  // namespace Brimvale
