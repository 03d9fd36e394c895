#pragma once
// LevelPlay: one level of the campaign played headless by one player model on one seed,
// from a given save, as a fresh game started on that save plays it. Until the level's
// first end (what the lab measures of it) or on until the next level opens: then a failed
// attempt is answered as the built-in player answers it on screen (the extra minute, once
// per attempt, when the model buys it and the gold allows; else Restart), and after a win
// the player does what it does between levels (BetweenLevels) and presses Next; the save at
// the moment the next level starts loading is the one that level is played from.
//
// A model that fails kMaxAttempts attempts in a row is carried past the level: its next
// attempt is won at once through the development console's LoadLevel entry, the game's own
// win (the level's reward paid, the board kept, the level number moved on), and the outcome
// says the level was not passed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "tools/autoplay/PlayerModel.h"
#include "tools/lab/SaveSnapshot.h"

namespace Brimvale {

struct LevelBrief {
    float goldTarget = 0.0f;
    float levelTime = 0.0f;
};

struct LabOutcome {
    // The level's first attempt.
    bool won = false;            // at its first end
    bool ended = true;           // false: a first-time lesson held the clock for good (an idle player)
    bool wonAfterExtra = false;  // failed, bought the extra minute, then won
    int extraTimeBought = 0;
    float timeLeft = 0.0f;  // at the first end
    float clock = 0.0f;     // the level's time
    float earned = 0.0f;    // gold earned at the first end
    float target = 0.0f;
    float boardSpent = 0.0f;  // gold spent on the upgrade board before play
    float startGold = 0.0f;   // the save's gold as the level opened
    // Played on to the next level: attempts made (the carried one not counted), and whether
    // one of them won.
    int attempts = 1;
    bool passed = false;
    double wallSeconds = 0.0;
};

enum class PlayUntil { FirstEnd, NextLevel };

struct LevelPlayed {
    LabOutcome outcome;
    // PlayUntil::NextLevel: the save as the next level starts loading.
    std::optional<SaveSnapshot> next;
    // With recordEarnings: the gold earned by the end of each second of the clock.
    std::vector<float> earnedBySecond;
};

inline constexpr int kMaxAttempts = 5;

// The campaign's level templates, in play order, from the game scene.
std::vector<LevelBrief> CampaignLevels(const engine::AssetDatabase& content);

// Plays level `levelIndex` (0-based) from `arrival`, written into a fresh save in `saveDir`
// (emptied first and removed afterwards). The scene's generator and the player's are seeded
// with `seed`. Throws std::runtime_error when the level never starts or, played on, never
// reaches the next level.
LevelPlayed PlayLevel(const engine::AssetDatabase& content, int levelIndex, const PlayerModel& model,
                      std::uint32_t seed, const SaveSnapshot& arrival, PlayUntil until,
                      const std::filesystem::path& saveDir, bool recordEarnings = false);

// Lifts one level's gold target out of reach for its life, so the level plays its whole clock
// and a run measures everything the player earns in it (play does not depend on the target
// until it is reached). The content must be the caller's own copy.
class TargetOutOfReach {
public:
    TargetOutOfReach(engine::AssetDatabase& content, int levelIndex);
    ~TargetOutOfReach();
    TargetOutOfReach(const TargetOutOfReach&) = delete;
    TargetOutOfReach& operator=(const TargetOutOfReach&) = delete;

private:
    float* _target;
    float _authored;
};

}  // namespace Brimvale
