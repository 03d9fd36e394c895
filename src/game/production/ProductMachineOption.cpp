/*
 * Copies the authored base price, production time and automatic flag, so later changes leave the
 * authored options alone.
 */
#include "src/game/production/ProductMachineOption.h"

#include "src/game/production/ProductMachineOptions.h"

namespace Brimvale {

ProductMachineOption::ProductMachineOption(const ProductMachineOptions& options)
    : price(options.basePrice), produceTime(options.baseProductTime), isAutoCreate(options.isAuto) {}

}  // namespace Brimvale
