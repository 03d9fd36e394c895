#pragma once
// LevelOptions: the tuning of one level — its length, gold target, how busy it gets, and
// whether it opens with the upgrade board, and whether it is the level whose tutorial
// teaches something new (its first guest then waits without losing patience).

#include "engine/assets/Fields.h"

namespace Brimvale {

struct LevelOptions {
    float levelTime = 120.0f;
    int totalCustomerAtSameTime = 2;
    float goldTarget = 0.0f;
    float customerSpawnTime = 1.0f;
    bool skipUpgradePart = false;
    float levelCompletedGold = 50.0f;
    int stageIndex = 0;
    bool tutorialLevel = false;

    // Limits far beyond any level, but within what the timers, labels and the int gold labels hold.
    static constexpr double kMaxSeconds = 86400.0;
    static constexpr double kMaxGold = 1e9;
    static constexpr double kMaxCount = 1000.0;

    static void Describe(engine::Fields<LevelOptions>& f) {
        using engine::Range;
        f("levelTime", &LevelOptions::levelTime, Range::Positive(kMaxSeconds));
        f("totalCustomerAtSameTime", &LevelOptions::totalCustomerAtSameTime, Range::From(1, kMaxCount));
        f("goldTarget", &LevelOptions::goldTarget, Range::Positive(kMaxGold));
        f("customerSpawnTime", &LevelOptions::customerSpawnTime, Range::Positive(kMaxSeconds));
        f("skipUpgradePart", &LevelOptions::skipUpgradePart);
        f("levelCompletedGold", &LevelOptions::levelCompletedGold, Range::From(0, kMaxGold));
        // Which stage's products and pictures the level shows; the level checks its machines have it.
        f("stageIndex", &LevelOptions::stageIndex, Range::From(0, kMaxCount));
        f("tutorialLevel", &LevelOptions::tutorialLevel);
    }
};

}  // namespace Brimvale
