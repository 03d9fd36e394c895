/*
 * Binds the authored settings of a machine kind to content keys spelled like the members.
 */
#include "src/game/orders/ProductMachineOptions.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void ProductMachineOptions::Describe(engine::Fields<ProductMachineOptions>& f) {
    using O = ProductMachineOptions;
    f("type", &O::type);
    f("priority", &O::priority);
    f("ingredient", &O::ingredient);
    f("basePrice", &O::basePrice);
    f("baseProductTime", &O::baseProductTime);
    // Order matters in this list: an entry's place is its stage, so inserting one shifts the
    // stages of those after it.
    f("productOrder", &O::productOrder);
    f("isAuto", &O::isAuto);
    f("toppingsType", &O::toppingsType);
    f("overrideCollider", &O::overrideCollider);
    f("colliderOffset", &O::colliderOffset);
    f("colliderSize", &O::colliderSize);
    f("overrideLockImage", &O::overrideLockImage);
    f("lockImageScale", &O::lockImageScale);
    f("lockImageOffset", &O::lockImageOffset);
}

}  // namespace Brimvale
