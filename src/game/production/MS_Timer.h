#pragma once
// MS_Timer: the production run of a single-product machine. With a free slot it runs the
// machine's dial over produceTime while the machine pulses, then plays "ItemCreated" and
// moves on; with no free slot it stays without a run until SetState is called again (a tap,
// or a product taken from an automatic machine). Topping machines pass straight through.

#include "engine/assets/FieldsFwd.h"
#include "src/core/ProductMachineType.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class TimerController;

class MS_Timer : public MachineState<MS_Timer> {
public:
    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override;
    void ExitState() override;
    void OnClickSent() override;

    // Starts the run: dial on, pulse on (base machines only).
    void SetTimerActions();

    bool IsTimerActive() const { return _isTimerActive; }

    static void Describe(engine::Fields<MS_Timer>&) {}

private:
    float _productMachineTimer = 0.0f;
    float _currentTimer = 0.0f;
    engine::Ref<TimerController> _timerController;
    bool _isTimerActive = false;
    ProductMachinePriority _priority = ProductMachinePriority::None;
};

}  // namespace Brimvale
