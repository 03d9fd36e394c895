#pragma once
// TreskSlot: one place on the serving counter — its plate, where products land and waiters
// stand, the gold that what is on the plate is worth, and two flags every search honours:
// a product flying in (isBusy) and a waiter on the way to take the plate (isWaiterComing).
// binHighlight (optional) shows while the plate is picked to be thrown in the bin.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/game/counter/Plate.h"

namespace Brimvale {

struct TreskSlot {
    Plate plate;
    engine::Ref<engine::Transform> slotPos;
    float price = 0.0f;           // taken and reset to 0 by the waiter
    bool isWaiterComing = false;  // set and cleared by the waiter
    bool isBusy = false;          // from the choice of this plate until the product lands
    engine::Ref<engine::GameObject> binHighlight;

    static void Describe(engine::Fields<TreskSlot>& f);
};

}  // namespace Brimvale
