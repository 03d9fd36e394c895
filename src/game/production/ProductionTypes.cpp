/*
 * Enters the production folder's types in the caller's asset database, each under a string that
 * repeats its class name. The machine states go into the asset type registry and the machines,
 * their controller, the dials and the pulse into the component type registry. Both registries are
 * taken by reference from the database passed in, so nothing is kept here.
 */
#include "src/game/production/ProductionTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MS_CreateProduct.h"
#include "src/game/production/MS_GiveProductToTresk.h"
#include "src/game/production/MS_Idle.h"
#include "src/game/production/MS_Timer.h"
#include "src/game/production/MS_ToppingDip.h"
#include "src/game/production/MS_ToppingNormal.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/production/ScaleAnimation.h"
#include "src/game/production/TimerController.h"

namespace Brimvale {

void RegisterProductionTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    // The name is a string of its own: renaming the class does not change it, so the two have to
    // be kept in step by hand.
    assets.Register<MS_Idle>("MS_Idle");
    assets.Register<MS_Timer>("MS_Timer");
    assets.Register<MS_CreateProduct>("MS_CreateProduct");
    assets.Register<MS_GiveProductToTresk>("MS_GiveProductToTresk");
    assets.Register<MS_BaseProducerMultiply>("MS_BaseProducerMultiply");
    assets.Register<MS_ToppingNormal>("MS_ToppingNormal");
    assets.Register<MS_ToppingDip>("MS_ToppingDip");

    auto& components = database.componentTypes();
    components.Register<ProductMachinesController>("ProductMachinesController");
    components.Register<ProductMachine>("ProductMachine");
    components.Register<TimerController>("TimerController");
    components.Register<MiniTimer>("MiniTimer");
    components.Register<ScaleAnimation>("ScaleAnimation");
}

}  // namespace Brimvale
