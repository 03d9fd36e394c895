#pragma once
// LabRun: one game of the balancing lab — one level, one player model, one seed — played
// headless from a save that stands where a player arriving at that level would stand (its
// gold; past the first board every first-time tutorial seen and a piece on the board), until
// the level's first end. A model that may buy extra time (not the idle one) buys it once,
// as a player would, when the failed panel offers it and the gold suffices; the outcome
// keeps both the first end and what the extra minute made of it.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "tools/autoplay/PlayerModel.h"

namespace Brimvale {

struct LevelBrief {
    float goldTarget = 0.0f;
    float levelTime = 0.0f;
    float levelCompletedGold = 0.0f;
};

struct LabOutcome {
    bool won = false;            // at the first end
    bool wonAfterExtra = false;  // failed, bought the extra minute, then won
    int extraTimeBought = 0;
    float timeLeft = 0.0f;  // at the first end
    float earned = 0.0f;    // gold earned in the attempt at the first end
    float target = 0.0f;
    float boardSpent = 0.0f;  // gold spent on the upgrade board before play
    float startGold = 0.0f;
    double wallSeconds = 0.0;
};

// The campaign's level templates, in play order, from the game scene.
std::vector<LevelBrief> CampaignLevels(const engine::AssetDatabase& content);

// The saved gold of a player arriving at `levelIndex` (0-based): the start money, plus for
// every earlier level its reward and 3 gold per second of its clock (what is left once the
// board has had its share).
float ArrivalGold(const std::vector<LevelBrief>& levels, int levelIndex);

// Plays the level; the save lives in `saveDir`, which is emptied first.
LabOutcome PlayLabRun(const engine::AssetDatabase& content, int levelIndex, const PlayerModel& model,
                      std::uint32_t seed, const std::filesystem::path& saveDir);

}  // namespace Brimvale
