#pragma once
// WS_TakingReadyPlates: a waiter at the counter takes its claimed plate — the plate's price,
// its products (now carried on the tray), the guest and the dish — leaves the plate empty
// and sets out for the guest.
//
// When the plate's guest is gone by now there is nobody to carry it to: the claim is
// released (no waiter on the plate, the slot no longer awaited), the plate keeps its dish,
// products and price, the waiter goes idle, and the counter's matching pass offers the
// plate to the guests waiting now (a match calls the idle waiters as usual).

#include "engine/assets/FieldsFwd.h"
#include "src/game/waiters/WaitersStateBaseSO.h"

namespace Brimvale {

struct TreskSlot;

class WS_TakingReadyPlates : public WaiterState<WS_TakingReadyPlates> {
public:
    void SetWaiter(Brimvale::Waiter& waiter) override;
    void TickUpdated() override {}
    void DoAction() override {}
    void Exit() override;

    static void Describe(engine::Fields<WS_TakingReadyPlates>&) {}

private:
    void TakePlate(TreskSlot& slot);
    void ReleaseClaim();
};

}  // namespace Brimvale
