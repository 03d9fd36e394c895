#pragma once
// CustomerSlot: one seat of a level — where its guests appear and leave again (spawnPos),
// the seat itself (customerPos: the guest takes its position and rotation), where a waiter
// stands to hand over a plate (orderPos) and where the tip coin lands (tipPos). It
// remembers the last guest placed here even after that guest has started to leave, until
// the seat is given to the next one.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Transform.h"

namespace Brimvale {

class Customer;

struct CustomerSlot {
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::Transform> customerPos;
    engine::Ref<engine::Transform> orderPos;
    engine::Ref<Customer> currentCustomer;
    engine::Ref<engine::Transform> tipPos;
    bool isOccupied = false;

    void Reset() {
        currentCustomer.Reset();
        isOccupied = false;
    }

    static void Describe(engine::Fields<CustomerSlot>& f);
};

}  // namespace Brimvale
