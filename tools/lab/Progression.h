#pragma once
// Progression: one seed's campaign for one player model, level after level, each level played
// from the save the one before it ended with (LevelPlay, on until the next level opens). A
// run asked for levels A…B starts from the latest save the cache holds at or below A (a new
// save at level 1), plays on from there, and keeps every arrival save it makes in the cache.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "tools/autoplay/PlayerModel.h"
#include "tools/lab/ArrivalCache.h"
#include "tools/lab/LevelPlay.h"

namespace Brimvale {

struct ProgressionLevel {
    int levelIndex = 0;
    Arrival arrival;     // the save the level was played from
    LabOutcome outcome;  // its play, on until the next level opened
};

// Levels firstIndex…lastIndex (0-based, both included), in order.
std::vector<ProgressionLevel> PlayProgression(const engine::AssetDatabase& content, const PlayerModel& model,
                                              std::uint32_t seed, int firstIndex, int lastIndex,
                                              const ArrivalCache& cache,
                                              const std::filesystem::path& saveDir);

// The seed a campaign's seed plays one level with: a stream of its own for each level, the same
// for every model, so two models meet the same guests on the same seed.
std::uint32_t LevelSeed(std::uint32_t seed, int levelIndex);

}  // namespace Brimvale
