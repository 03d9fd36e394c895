#pragma once
// WS_GoingForCustomer: a waiter carrying a plate to its guest's serving place, the price
// shown above its head. On arrival the level earns the plate's price from the guest (combo
// and all), the guest receives the plate, the label clears and the waiter goes idle again.
//
// A plate that can no longer reach its guest is thrown away unpaid and the waiter goes idle:
// when the guest's seat already holds another guest as the waiter sets out (there is no
// serving place to walk to), and when the guest is gone by the time the waiter arrives.

#include "engine/assets/FieldsFwd.h"
#include "src/game/waiters/WaitersStateBaseSO.h"

namespace Brimvale {

struct CustomerSlot;

class WS_GoingForCustomer : public WaiterState<WS_GoingForCustomer> {
public:
    void SetWaiter(Brimvale::Waiter& waiter) override;
    void TickUpdated() override {}
    void DoAction() override {}
    void Exit() override;

    // The slot of the guest being served; null while there is none.
    const CustomerSlot* CurrentCustomerSlot() const { return _customerSlot; }

    static void Describe(engine::Fields<WS_GoingForCustomer>&) {}

private:
    void HandOver();
    void GiveUp();

    CustomerSlot* _customerSlot = nullptr;
};

}  // namespace Brimvale
