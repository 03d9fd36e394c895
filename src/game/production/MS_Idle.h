#pragma once
// MS_Idle: the resting state of a single-product machine. An automatic machine passes
// through it at once; any other machine waits here for a tap.

#include "engine/assets/FieldsFwd.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class MS_Idle : public MachineState<MS_Idle> {
public:
    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override {}
    void ExitState() override;
    void OnClickSent() override;

    static void Describe(engine::Fields<MS_Idle>&) {}
};

}  // namespace Brimvale
