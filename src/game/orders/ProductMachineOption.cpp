/*
 * Fills a machine's live record from its authored options and binds its fields to content keys.
 */
#include "src/game/orders/ProductMachineOption.h"

#include "engine/assets/Fields.h"
#include "src/game/orders/ProductMachineOptions.h"

namespace Brimvale {

// Slots are not taken from the options: totalUnlockedSlots keeps its default of 1 until
// ApplyUpgradeSlotCount adds more.
ProductMachineOption::ProductMachineOption(const ProductMachineOptions& options)
    : price(options.basePrice), produceTime(options.baseProductTime), isAutoCreate(options.isAuto) {}

void ProductMachineOption::Describe(engine::Fields<ProductMachineOption>& f) {
    f("price", &ProductMachineOption::price);
    f("produceTime", &ProductMachineOption::produceTime);
    f("totalUnlockedSlots", &ProductMachineOption::totalUnlockedSlots);
    f("isAutoCreate", &ProductMachineOption::isAutoCreate);
}

}  // namespace Brimvale
