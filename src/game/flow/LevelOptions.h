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

    static void Describe(engine::Fields<LevelOptions>& f) {
        f("levelTime", &LevelOptions::levelTime);
        f("totalCustomerAtSameTime", &LevelOptions::totalCustomerAtSameTime);
        f("goldTarget", &LevelOptions::goldTarget);
        f("customerSpawnTime", &LevelOptions::customerSpawnTime);
        f("skipUpgradePart", &LevelOptions::skipUpgradePart);
        f("levelCompletedGold", &LevelOptions::levelCompletedGold);
        f("stageIndex", &LevelOptions::stageIndex);
        f("tutorialLevel", &LevelOptions::tutorialLevel);
    }
};

}  // namespace Brimvale
