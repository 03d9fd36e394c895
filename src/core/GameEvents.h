#pragma once
// GameEvents: one row of the event bus's table, authored in the scene — which event asset
// carries which game event.

#include "engine/assets/Fields.h"
#include "src/core/GameEventSO.h"
#include "src/core/GameEventType.h"

namespace Brimvale {

struct GameEvents {
    GameEventType type = GameEventType::LevelStart;
    const GameEventAsset* gameEvent = nullptr;

    static void Describe(engine::Fields<GameEvents>& f) {
        f("type", &GameEvents::type);
        f("gameEvent", &GameEvents::gameEvent);
    }
};

}  // namespace Brimvale
