/*
 * Registers DecorationSO with the database's asset types and RoomDecorations with its component
 * types, each under a string equal to its class name.
 */
#include "src/game/decor/DecorTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/decor/RoomDecorations.h"

namespace Brimvale {

void RegisterDecorTypes(engine::AssetDatabase& database) {
    database.assetTypes().Register<DecorationSO>("DecorationSO");
    database.componentTypes().Register<RoomDecorations>("RoomDecorations");
}

}  // namespace Brimvale
