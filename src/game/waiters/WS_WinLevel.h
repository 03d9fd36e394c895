#pragma once
// WS_WinLevel: the waiter's celebration once the level is won. It only plays the won
// animation and raises the animator's "Won" flag; the waiter never leaves it.

#include "engine/assets/FieldsFwd.h"
#include "src/game/waiters/WaitersStateBaseSO.h"

namespace Brimvale {

class WS_WinLevel : public WaiterState<WS_WinLevel> {
public:
    static constexpr const char* kWonParameter = "Won";

    void SetWaiter(Brimvale::Waiter& waiter) override;
    void TickUpdated() override {}
    void DoAction() override {}
    void Exit() override {}

    static void Describe(engine::Fields<WS_WinLevel>&) {}
};

}  // namespace Brimvale
