/*
 * Binds a guest's patience and tip settings to their content keys, giving each the range its
 * values are declared with.
 */
#include "src/game/orders/CustomerWaitTimeOptions.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void CustomerWaitTimeOptions::Describe(engine::Fields<CustomerWaitTimeOptions>& f) {
    f("waitTimeTotal", &CustomerWaitTimeOptions::waitTimeTotal, engine::Range::Positive(86400));
    // Shares of a plate's price.
    f("tipAmounts", &CustomerWaitTimeOptions::tipAmounts, engine::Range::From(0, 100));
}

}  // namespace Brimvale
