#pragma once
// GameEvents: one row of the event bus's table, authored in the scene — which event asset
// carries which game event.

#include "engine/assets/FieldsFwd.h"
#include "src/core/GameEventSO.h"
#include "src/core/GameEventType.h"

namespace Brimvale {

struct GameEvents {
    GameEventType type = GameEventType::LevelStart;
    const GameEventAsset* gameEvent = nullptr;

    static void Describe(engine::Fields<GameEvents>& f);
};

}  // namespace Brimvale
