/*
 * Makes Mover available to content by registering it under that name in the database's component
 * types.
 */
#include "src/game/movement/MovementTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/movement/Mover.h"

namespace Brimvale {

void RegisterMovementTypes(engine::AssetDatabase& database) {
    database.componentTypes().Register<Mover>("Mover");
}

}  // namespace Brimvale
