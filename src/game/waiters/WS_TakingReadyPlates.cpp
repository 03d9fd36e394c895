/*
 * Moves an order from counter to waiter as soon as the state is entered. The plate is found by the
 * claim WS_Idle wrote on it; if its guest is still there the order is taken and the next state
 * follows, otherwise the claim is undone and the waiter returns to idle.
 */
#include "src/game/waiters/WS_TakingReadyPlates.h"

#include <vector>

#include "src/game/counter/PlateController.h"
#include "src/game/waiters/Waiter.h"

namespace Brimvale {

void WS_TakingReadyPlates::SetWaiter(Brimvale::Waiter& waiter) {
    Waiter = waiter;
    for (TreskSlot& slot : waiter.LevelPlateController().treskSlot) {
        const Plate& plate = slot.plate;
        if (plate.matchedCustomer && plate.matchedWaiter == &waiter) {
            TakePlate(slot);
            return;
        }
    }
    ReleaseClaim();
}

void WS_TakingReadyPlates::TakePlate(TreskSlot& slot) {
    Brimvale::Waiter& waiter = *Waiter;
    waiter.SetProductPrice(slot.price);
    slot.price = 0.0f;
    slot.isWaiterComing = false;
    Plate& plate = slot.plate;
    engine::Transform& holder = *waiter.productHolder;
    for (const engine::Ref<engine::GameObject>& product : plate.onPlateProducts) {
        engine::GameObject* object = product.Get();
        if (!object) continue;  // nothing on a plate is destroyed but by a waiter; skip what is gone
        object->transform().SetParent(&holder);
        object->transform().SetPosition(holder.Position());
    }
    // Guest and dish are copied before ResetPlate empties the plate.
    waiter.selectedCustomer = plate.matchedCustomer;
    waiter.selectedRecipe = plate.matchedRecipe;
    plate.ResetPlate();
    Exit();
}

void WS_TakingReadyPlates::ReleaseClaim() {
    Brimvale::Waiter& waiter = *Waiter;
    PlateController& counter = waiter.LevelPlateController();
    if (TreskSlot* slot = counter.GetSlotByPlate(waiter.selectedPlate)) {
        slot->isWaiterComing = false;
        if (slot->plate.matchedWaiter == &waiter) slot->plate.matchedWaiter = nullptr;
    }
    // Cleared before ReturnToIdle, which may claim another plate at once and set this pointer
    // again.
    waiter.selectedPlate = nullptr;
    waiter.ReturnToIdle();
    // Runs once the waiter is idle, so a new match can reach it through DoAction.
    counter.AnyCustomerOrderCompleted();
}

void WS_TakingReadyPlates::Exit() {
    Waiter->SkipNextState();
}

}  // namespace Brimvale
