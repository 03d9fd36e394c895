/*
 * Registers the counter's three component classes with the asset database, each under its own
 * class name as the string by which content refers to it.
 */
#include "src/game/counter/CounterTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/counter/PlateBin.h"
#include "src/game/counter/PlateController.h"

namespace Brimvale {

void RegisterCounterTypes(engine::AssetDatabase& database) {
    database.componentTypes().Register<PlateController>("PlateController");
    database.componentTypes().Register<PlateTapTarget>("PlateTapTarget");
    database.componentTypes().Register<PlateBin>("PlateBin");
}

}  // namespace Brimvale
