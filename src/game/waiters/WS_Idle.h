#pragma once
// WS_Idle: a waiter with nothing to carry. On entering, and each time the counter reports a
// match, it claims the first matched plate in counter order that no waiter has claimed and
// whose guest is still there, and sets out for it; with none to claim it walks to its idle
// point (x = index × 1.3 − 2 on the back line) and turns to face the counter.

#include "engine/assets/FieldsFwd.h"
#include "src/game/waiters/WaitersStateBaseSO.h"

namespace Brimvale {

class WS_Idle : public WaiterState<WS_Idle> {
public:
    void SetWaiter(Brimvale::Waiter& waiter) override;
    void TickUpdated() override {}
    void DoAction() override;
    void Exit() override;

    static void Describe(engine::Fields<WS_Idle>&) {}

private:
    // True when a plate was claimed (and the waiter has moved on to the next state).
    bool TryClaimPlate();
};

}  // namespace Brimvale
