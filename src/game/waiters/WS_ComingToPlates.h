#pragma once
// WS_ComingToPlates: a waiter walking to the counter slot of the plate it claimed. The slot
// is marked as awaited (the counter puts nothing more on that plate) and the waiter stops
// 1.3 in front of it; on arrival it goes on to take the plate.

#include "engine/assets/FieldsFwd.h"
#include "src/game/waiters/WaitersStateBaseSO.h"

namespace Brimvale {

class WS_ComingToPlates : public WaiterState<WS_ComingToPlates> {
public:
    void SetWaiter(Brimvale::Waiter& waiter) override;
    void TickUpdated() override {}
    void DoAction() override {}
    void Exit() override;

    static void Describe(engine::Fields<WS_ComingToPlates>&) {}
};

}  // namespace Brimvale
