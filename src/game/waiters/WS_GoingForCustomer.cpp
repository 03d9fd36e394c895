/*
 * Walks a waiter to its guest, then either completes the sale or abandons it. The serving place is
 * looked up once on entry and kept for the payment on arrival, while the guest is checked again
 * after the walk.
 */
#include "src/game/waiters/WS_GoingForCustomer.h"

#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterPriceText.h"

namespace Brimvale {

void WS_GoingForCustomer::SetWaiter(Brimvale::Waiter& waiter) {
    Waiter = waiter;
    Customer* customer = waiter.selectedCustomer.Get();
    CustomerController& customers = *waiter.OwningLevel().customerController;
    _customerSlot = customer ? customers.GetSlotByCustomer(*customer) : nullptr;
    if (!_customerSlot) {
        GiveUp();
        return;
    }
    waiter.WalkTo(_customerSlot->orderPos->Position(), [this] { HandOver(); });
    waiter.WaiterPriceText().SetPrice(waiter.ProductPrice());
}

void WS_GoingForCustomer::HandOver() {
    Brimvale::Waiter& waiter = *Waiter;
    if (!waiter.selectedCustomer) {
        GiveUp();
        return;
    }
    // Payment comes first and may win the level within this call. The handover still finishes, and
    // it clears selectedCustomer.
    waiter.OwningLevel().GoldEarnedFromCustomer(waiter.ProductPrice(), _customerSlot->customerPos.Get());
    waiter.GiveItemsToCustomer(waiter.selectedRecipe);
    waiter.WaiterPriceText().ClosePriceText();
    // This payment may have won the level: the celebration is final, the cycle ends here.
    if (!waiter.HasWon()) Exit();
}

// All cleanup precedes ReturnToIdle, since the idle state may claim another plate at once and fill
// the same fields.
void WS_GoingForCustomer::GiveUp() {
    Brimvale::Waiter& waiter = *Waiter;
    if (Customer* customer = waiter.selectedCustomer.Get()) customer->AddRemoveWaiterToList(waiter, false);
    waiter.selectedCustomer = nullptr;
    waiter.DropCarriedProducts();
    _customerSlot = nullptr;
    waiter.ReturnToIdle();
}

void WS_GoingForCustomer::Exit() {
    _customerSlot = nullptr;
    Waiter->SkipNextState();
}

}  // namespace Brimvale
