/*
 * Holds a seated guest until its orders are served or its patience runs out. The state owns the
 * countdown and reports it to the guest each time it drops; both ways out go through Exit, which
 * enters the next state.
 */
#include "src/game/customers/CS_WaitingOrder.h"

#include "engine/core/Time.h"
#include "src/core/TutorialEvents.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

void CS_WaitingOrder::SetCustomer(Brimvale::Customer& customer) {
    Customer = customer;
    customer.ChangeState(CustomerState::WaitingOrder);
    _recipes.clear();
    for (const CustomerOrderData& data : customer.orderData) _recipes.push_back(data.CustomerOrder.recipe);
    customer.CustomerWishList().SetWishList(_recipes);
    // Passed by reference: the call writes the full patience into this state's own countdown.
    customer.StartCustomerWaitTime(_remainWaitTime);
    // Raised once the bubble and patience are set up, as the counter may match a plate within this
    // call.
    customer.CustomerController().OnCustomerWaiting.Raise(customer);
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) tutorials->OnCustomerCame.Raise();
    if (customer.IsTutorialCustomer()) _waitTimeReductionSpeed = 0.0f;
}

void CS_WaitingOrder::TickUpdate() {
    Brimvale::Customer& customer = *Customer;
    if (_remainWaitTime > 0.0f) {
        _remainWaitTime -= customer.time().DeltaTime() * _waitTimeReductionSpeed;
        customer.UpdateCustomerWaitTime(_remainWaitTime);
    } else if (!customer.currentServingWaiters.empty() || customer.AnyOrderHasReserved()) {
        // At -0.02 this gives 0.08, so the countdown resumes next frame and the check repeats when
        // it runs out again.
        _remainWaitTime += kHoldStep;
    } else {
        customer.SetAngry(true);
        SoundManager::Cue("CustomerAngry");
        Exit();
    }
}

void CS_WaitingOrder::DoAction() {
    Brimvale::Customer& customer = *Customer;
    customer.StartCustomerWaitTime(_remainWaitTime);
    if (customer.orderData.empty()) Exit();
}

void CS_WaitingOrder::Exit() {
    Customer->SkipNextState();
}

}  // namespace Brimvale
