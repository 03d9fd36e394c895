/*
 * Binds a seat's four authored places to their content names; currentCustomer and isOccupied
 * change during play and are not described.
 */
#include "src/game/customers/CustomerSlot.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void CustomerSlot::Describe(engine::Fields<CustomerSlot>& f) {
    f("spawnPos", &CustomerSlot::spawnPos);
    f("customerPos", &CustomerSlot::customerPos);
    f("orderPos", &CustomerSlot::orderPos);
    f("tipPos", &CustomerSlot::tipPos);
}

}  // namespace Brimvale
