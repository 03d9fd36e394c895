#include "src/game/customers/Customer.h"

#include <algorithm>

namespace Brimvale {

bool Customer::AnyOrderHasReserved() const {
    return std::ranges::any_of(
        orderData, [](const CustomerOrderData& data) { return data.CustomerOrder.isReservePancakeMachine; });
}

}  // namespace Brimvale
