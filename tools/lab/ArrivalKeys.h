#pragma once
// ArrivalKeys: what a player's save on arriving at a level depends on, as one hash per level
// — the content every earlier level's play reads and the program that played it. The save at
// level N is made by playing levels 1…N−1, so its key covers every content file that is not a
// campaign level, the level templates played at 1…N−1 in order, and the build; a change to
// level N or later leaves it as it was, a change to anything else makes it another key.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

// FNV-1a's multiply over 64-bit words, folded: a cache key, not a defence against anyone.
class Hash64 {
public:
    Hash64& Add(std::string_view bytes);
    Hash64& Add(std::uint64_t value);
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ull;
};

// The key of the save at each of `levels` levels (0-based; level 0's, a new save, keys
// nothing): shared content, then the files of the templates played before it.
std::vector<std::uint64_t> ChainArrivalKeys(std::uint64_t shared,
                                            const std::vector<std::uint64_t>& playedFiles);

// The keys for a content folder as loaded into `content`, for the first `levels` level numbers.
// Throws std::runtime_error naming a file that cannot be read.
std::vector<std::uint64_t> ArrivalKeys(const std::filesystem::path& contentDir,
                                       const engine::AssetDatabase& content, int levels, std::uint64_t build);

// The running program's identity: a hash of its executable file.
std::uint64_t BuildHash();

}  // namespace Brimvale
