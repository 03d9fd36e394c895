/*
 * Supplies the customer limit its base class asks for, read from the level's customer controller
 * at each call.
 */
#include "src/game/tutorials/TT_DippingTutorial.h"

#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"

namespace Brimvale {

int TT_DippingTutorial::FormerCustomerLimit(const Level& level) const {
    return level.customerController->TotalCustomerAtTheSameTime();
}

}  // namespace Brimvale
