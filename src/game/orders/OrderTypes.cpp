/*
 * Registers the order types with an asset database under fixed names, the data assets in its asset
 * type registry and the components in its component type registry.
 */
#include "src/game/orders/OrderTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/orders/IngredientSO.h"
#include "src/game/orders/MiniShakeAnim.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/RecipesSO.h"

namespace Brimvale {

void RegisterOrderTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    // The name is a plain string, so renaming the class in C++ leaves the registered name
    // unchanged.
    assets.Register<IngredientSO>("IngredientSO");
    assets.Register<RecipesSO>("RecipesSO");
    assets.Register<ProductMachineOptions>("ProductMachineOptions");

    auto& components = database.componentTypes();
    components.Register<ProductOrder>("ProductOrder");
    components.Register<MiniShakeAnim>("MiniShakeAnim");
}

}  // namespace Brimvale
