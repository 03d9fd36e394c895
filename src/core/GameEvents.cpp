/*
 * Binds both members of an event table row to the names content uses.
 */
#include "src/core/GameEvents.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void GameEvents::Describe(engine::Fields<GameEvents>& f) {
    f("type", &GameEvents::type);
    f("gameEvent", &GameEvents::gameEvent);
}

}  // namespace Brimvale
