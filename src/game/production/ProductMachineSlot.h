#pragma once
// ProductMachineSlot: one place of a machine where a finished product waits until it is
// tapped away. Authored in the machine's slotsList (its tap target, a ProductClicker whose
// object's position is the place); the flags are the machine's bookkeeping at run time.
// The record lives inside its machine's slotsList, which never changes size after loading,
// so tap targets, lanes and states may point at it for the level's lifetime.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class ProductClicker;
class ProductOrder;

struct ProductMachineSlot {
    engine::Ref<ProductClicker> clicker;
    bool isOccupied = false;
    // The product that last arrived here; still set after the product has been taken.
    engine::Ref<ProductOrder> productOrder;
    bool isUnlocked = false;
    bool isBusy = false;

    // The place is free again; productOrder keeps naming the last product.
    void Reset();
    // The tap target; content gives every slot one, so a missing one is an error thrown here.
    ProductClicker& Clicker() const;

    // In the .cpp, where the referenced component types are complete.
    static void Describe(engine::Fields<ProductMachineSlot>& f);
};

}  // namespace Brimvale
