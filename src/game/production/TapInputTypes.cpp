/*
 * Registers the three tap input components with the asset database's component types, each under a
 * string equal to its class name; the string is written out, so renaming a class does not change
 * it.
 */
#include "src/game/production/TapInputTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductClickerPancake.h"
#include "src/game/production/RayCastInput.h"

namespace Brimvale {

void RegisterTapInputTypes(engine::AssetDatabase& database) {
    auto& components = database.componentTypes();
    components.Register<RayCastInput>("RayCastInput");
    components.Register<ProductClicker>("ProductClicker");
    components.Register<ProductClickerPancake>("ProductClickerPancake");
}

}  // namespace Brimvale
