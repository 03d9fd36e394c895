/*
 * Ties content names to C++ types in the database's two registries, state assets in one and
 * components in the other. The waiter's states and the objects that carry these components can be
 * named in content only once this has run.
 */
#include "src/game/waiters/WaiterTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/waiters/WS_ComingToPlates.h"
#include "src/game/waiters/WS_GoingForCustomer.h"
#include "src/game/waiters/WS_Idle.h"
#include "src/game/waiters/WS_TakingReadyPlates.h"
#include "src/game/waiters/WS_WinLevel.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterController.h"
#include "src/game/waiters/WaiterPriceText.h"

namespace Brimvale {

void RegisterWaiterTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    // Content refers to a type by its string, so a renamed class must keep the string unless the
    // content changes too.
    assets.Register<WS_Idle>("WS_Idle");
    assets.Register<WS_ComingToPlates>("WS_ComingToPlates");
    assets.Register<WS_TakingReadyPlates>("WS_TakingReadyPlates");
    assets.Register<WS_GoingForCustomer>("WS_GoingForCustomer");
    assets.Register<WS_WinLevel>("WS_WinLevel");

    auto& components = database.componentTypes();
    components.Register<Waiter>("Waiter");
    components.Register<WaiterController>("WaiterController");
    components.Register<WaiterPriceText>("WaiterPriceText");
}

}  // namespace Brimvale
