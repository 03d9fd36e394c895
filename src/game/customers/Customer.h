#pragma once
// Customer: one guest of the café. This is the part the serving counter relies on — the
// guest's open orders and its remaining patience, which decides who gets a finished plate
// first. Walking, waiting states, the bubble and paying build on it.

#include <vector>

#include "engine/core/Component.h"
#include "src/game/customers/CustomerOrder.h"

namespace Brimvale {

class Customer : public engine::Component {
public:
    // The open orders, in bubble order; a delivered order is removed.
    std::vector<CustomerOrderData> orderData;

    // Remaining patience in seconds, as last reported by the waiting state.
    float GetRemainTime() const { return remainWaitTime_; }
    void UpdateCustomerWaitTime(float remainTime) { remainWaitTime_ = remainTime; }

    // While any order holds a pancake reservation the guest does not leave.
    bool AnyOrderHasReserved() const;

private:
    float remainWaitTime_ = 0.0f;
};

}  // namespace Brimvale
