#pragma once
// The board controller's records: where offers stand, the authored offer queue and its
// scripted checkers, and the board save. The save's field order is its JSON member order:
//   {"PowerUpSaves":[{"powerUpId":3,"level":2,"slotIndex":5}]}

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/game/upgrades/PowerUpSO.h"

namespace Brimvale {

class PowerUps;

// An offer place: where the offered piece stands and its price label.
struct PowerUpPlacements {
    engine::Ref<engine::Transform> pos;
    engine::Ref<engine::Text> goldText;
    engine::Ref<PowerUps> boundedPowerUp;  // the piece offered here, or none

    static void Describe(engine::Fields<PowerUpPlacements>& f);
};

// One offer of the queue: a definition at a level.
struct PowerUpOrder {
    const PowerUpSO* powerUpSo = nullptr;
    int level = 1;

    static void Describe(engine::Fields<PowerUpOrder>& f);
};

struct PowerUpAdder {
    int powerUpId = 0;
    int level = 1;

    static void Describe(engine::Fields<PowerUpAdder>& f);
};

// A scripted offer: when the board holds no piece of powerUpId at exactly level, the
// adders go to the front of the queue.
struct PowerUpChecker {
    int powerUpId = 0;
    int level = 1;
    std::vector<PowerUpAdder> powerUpAdders;

    static void Describe(engine::Fields<PowerUpChecker>& f);
};

// A record missing a member reads as invalid (no such id, level or cell) and is dropped.
struct PowerUpSave {
    int powerUpId = -1;
    int level = 0;
    int slotIndex = -1;

    static void Describe(engine::Fields<PowerUpSave>& f);
};

struct PowerUpsListWrapper {
    std::vector<PowerUpSave> PowerUpSaves;

    static void Describe(engine::Fields<PowerUpsListWrapper>& f);
};

}  // namespace Brimvale
