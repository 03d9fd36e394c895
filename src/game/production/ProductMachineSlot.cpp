/*
 * Frees a slot, reaches its tap target with a check, and names its fields for content loading.
 */
#include "src/game/production/ProductMachineSlot.h"

#include "engine/assets/Fields.h"
#include "engine/core/Check.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/production/ProductClicker.h"

namespace Brimvale {

// isUnlocked is left alone, so GetEmptySlot can offer the place again for the next product.
void ProductMachineSlot::Reset() {
    isOccupied = false;
    isBusy = false;
}

ProductClicker& ProductMachineSlot::Clicker() const {
    ProductClicker* target = clicker.Get();
    BRIMVALE_CHECK(target, "a machine slot has no tap target (clicker)");
    return *target;
}

void ProductMachineSlot::Describe(engine::Fields<ProductMachineSlot>& f) {
    f("clicker", &ProductMachineSlot::clicker);
    f("isOccupied", &ProductMachineSlot::isOccupied);
    f("productOrder", &ProductMachineSlot::productOrder);
    f("isUnlocked", &ProductMachineSlot::isUnlocked);
    f("isBusy", &ProductMachineSlot::isBusy);
}

}  // namespace Brimvale
