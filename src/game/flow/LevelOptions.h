#pragma once
// LevelOptions: the tuning of one level — its length, gold target, how busy it gets, and
// whether it opens with the upgrade board.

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

    static void Describe(engine::Fields<LevelOptions>& f) {
        f("levelTime", &LevelOptions::levelTime);
        f("totalCustomerAtSameTime", &LevelOptions::totalCustomerAtSameTime);
        f("goldTarget", &LevelOptions::goldTarget);
        f("customerSpawnTime", &LevelOptions::customerSpawnTime);
        f("skipUpgradePart", &LevelOptions::skipUpgradePart);
        f("levelCompletedGold", &LevelOptions::levelCompletedGold);
        f("stageIndex", &LevelOptions::stageIndex);
    }
};

}  // namespace Brimvale
