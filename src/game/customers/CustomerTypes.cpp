#include "src/game/customers/CustomerTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/customers/CustomerWishSingle.h"
#include "src/game/customers/ProductOrder.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {

void RegisterCustomerTypes(engine::AssetDatabase& database) {
    auto& components = database.componentTypes();
    components.Register<Customer>("Customer");
    components.Register<ProductOrder>("ProductOrder");
    components.Register<CustomerWishList>("CustomerWishList");
    components.Register<CustomerWishSingle>("CustomerWishSingle");
    components.Register<WorldFillSprite>("WorldFillSprite");
}

}  // namespace Brimvale
