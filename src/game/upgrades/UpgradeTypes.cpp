/*
 * Makes the upgrade board's types known to the asset database, each under a name string.
 * Definitions go to the asset types and scene components to the component types. Renaming a string
 * here changes the name the type is registered under, even if the class stays the same.
 */
#include "src/game/upgrades/UpgradeTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/upgrades/InputHandler.h"
#include "src/game/upgrades/LevelUpgradeIcons.h"
#include "src/game/upgrades/PO_Machine.h"
#include "src/game/upgrades/PO_Waiter.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/Slot.h"
#include "src/game/upgrades/SlotCreator.h"

namespace Brimvale {

void RegisterUpgradeTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    // Only the two concrete kinds are registered, not their base PowerUpSO.
    assets.Register<PO_Machine>("PO_Machine");
    assets.Register<PO_Waiter>("PO_Waiter");

    auto& components = database.componentTypes();
    components.Register<PowerUpController>("PowerUpController");
    components.Register<PowerUps>("PowerUps");
    components.Register<Slot>("Slot");
    components.Register<SlotCreator>("SlotCreator");
    components.Register<InputHandler>("InputHandler");
    components.Register<LevelUpgradeIcons>("LevelUpgradeIcons");
}

}  // namespace Brimvale
