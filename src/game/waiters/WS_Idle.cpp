/*
 * Pairs an idle waiter with a plate: entry and every DoAction run the same scan of the counter,
 * and a claim is recorded on guest, waiter and plate before the next state starts. Only an entry
 * that claims nothing plays the idle animation and starts a walk.
 */
#include "src/game/waiters/WS_Idle.h"

#include "src/game/counter/PlateController.h"
#include "src/game/waiters/Waiter.h"

namespace Brimvale {

namespace {
// Idle points stand side by side, 1.3 apart, on a line behind the counter.
engine::Vector3 IdlePoint(int waiterIndex) {
    // Waiter 0 stands at x = -2, waiter 1 at -0.7, waiter 2 at 0.6.
    return {static_cast<float>(waiterIndex) * 1.3f - 2.0f, 0.0f, 7.0f};
}
const engine::Vector3 kIdleFacing{0.0f, 180.0f, 0.0f};
}  // namespace

void WS_Idle::SetWaiter(Brimvale::Waiter& waiter) {
    Waiter = waiter;
    if (TryClaimPlate()) return;
    waiter.Animator->Play(Brimvale::Waiter::IDLE_ANIM_NAME);
    Brimvale::Waiter* self = &waiter;
    waiter.WalkTo(IdlePoint(waiter.WaiterIndex()),
                  [self] { self->transform().SetEulerAnglesWorld(kIdleFacing); });
}

void WS_Idle::DoAction() {
    TryClaimPlate();
}

void WS_Idle::Exit() {
    Waiter->SkipNextState();
}

bool WS_Idle::TryClaimPlate() {
    Brimvale::Waiter& waiter = *Waiter;
    for (TreskSlot& slot : waiter.LevelPlateController().treskSlot) {
        Plate& plate = slot.plate;
        Customer* customer = plate.matchedCustomer.Get();
        if (!customer || plate.matchedWaiter) continue;
        customer->AddRemoveWaiterToList(waiter, true);
        waiter.selectedPlate = &plate;
        plate.matchedWaiter = waiter;
        // Last, because it enters the next state within this call.
        Exit();
        return true;
    }
    return false;
}

}  // namespace Brimvale
