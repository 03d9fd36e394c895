/*
 * Chains level plays through their saves, using the arrival cache both as starting point and as
 * store for each new arrival.
 */
#include "tools/lab/Progression.h"

namespace Brimvale {

std::uint32_t LevelSeed(std::uint32_t seed, int levelIndex) {
    // splitmix64's finaliser over the pair: neighbouring seeds and levels land far apart.
    std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(levelIndex)) +
                      0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

std::vector<ProgressionLevel> PlayProgression(const engine::AssetDatabase& content, const PlayerModel& model,
                                              std::uint32_t seed, int firstIndex, int lastIndex,
                                              const ArrivalCache& cache,
                                              const std::filesystem::path& saveDir) {
    int index = firstIndex;
    std::optional<Arrival> arrival;
    // Walks back until the cache returns an arrival; there is no other stop, so one must exist at
    // or below firstIndex. Asked for 5 to 7 with a save at 3, the run plays 3 and 4 unreported.
    for (; !(arrival = cache.Find(index, model.name, seed)); --index) {
    }
    std::vector<ProgressionLevel> levels;
    for (; index <= lastIndex; ++index) {
        const LevelPlayed played = PlayLevel(content, index, model, LevelSeed(seed, index), arrival->save,
                                             PlayUntil::NextLevel, saveDir);
        if (index >= firstIndex) levels.push_back({index, *arrival, played.outcome});
        // Once a level has been carried, every later arrival of this run stays marked as carried.
        arrival = Arrival{*played.next, arrival->carried || !played.outcome.passed};
        // Also keeps the arrival after lastIndex, so a later run can start there.
        cache.Keep(index + 1, model.name, seed, *arrival);
    }
    return levels;
}

}  // namespace Brimvale
