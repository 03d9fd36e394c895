/*
 * Ties the name content uses for the plate controller to its component class in the asset
 * database.
 */
#include "src/game/counter/CounterTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/counter/PlateController.h"

namespace Brimvale {

void RegisterCounterTypes(engine::AssetDatabase& database) {
    database.componentTypes().Register<PlateController>("PlateController");
}

}  // namespace Brimvale
