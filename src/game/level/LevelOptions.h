#pragma once
// LevelOptions: the tuning of one level — its length, gold target, how busy it gets, and
// whether it opens with the upgrade board, and whether it is the level whose tutorial
// teaches something new (its first guest then waits without losing patience).

#include "engine/assets/FieldsFwd.h"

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

    static void Describe(engine::Fields<LevelOptions>& f);
};

}  // namespace Brimvale
