#include "src/game/level/LevelOptions.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void LevelOptions::Describe(engine::Fields<LevelOptions>& f) {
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

}  // namespace Brimvale
