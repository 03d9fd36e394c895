/*
 * Ties the guest state assets and the guest components to the names they are registered under in
 * the asset database.
 */
#include "src/game/customers/CustomerTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/customers/CS_EatingMeal.h"
#include "src/game/customers/CS_LeavingFromCafe.h"
#include "src/game/customers/CS_WaitingOrder.h"
#include "src/game/customers/CS_WalkToCafe.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/customers/CustomerWishSingle.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {

// A new state or component of this group needs its own line here. CustomerSlot has none, because
// it is a plain struct held inside the controller's slots field.
void RegisterCustomerTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    assets.Register<CS_WalkToCafe>("CS_WalkToCafe");
    assets.Register<CS_WaitingOrder>("CS_WaitingOrder");
    assets.Register<CS_EatingMeal>("CS_EatingMeal");
    assets.Register<CS_LeavingFromCafe>("CS_LeavingFromCafe");

    // Components go into a table of their own, apart from the states, which are data assets and
    // not parts of a game object.
    auto& components = database.componentTypes();
    components.Register<Customer>("Customer");
    components.Register<CustomerController>("CustomerController");
    components.Register<CoinTip>("CoinTip");
    components.Register<CustomerWishList>("CustomerWishList");
    components.Register<CustomerWishSingle>("CustomerWishSingle");
    components.Register<WorldFillSprite>("WorldFillSprite");
}

}  // namespace Brimvale
