/*
 * Passes a guest straight through: entering sets its state and at once skips to the next.
 */
#include "src/game/customers/CS_EatingMeal.h"

#include "src/game/customers/Customer.h"

namespace Brimvale {

void CS_EatingMeal::SetCustomer(Brimvale::Customer& customer) {
    // Exit works through this member, so it must be set before the call below.
    Customer = customer;
    customer.ChangeState(CustomerState::EatingMeal);
    Exit();
}

void CS_EatingMeal::Exit() {
    Customer->SkipNextState();
}

}  // namespace Brimvale
