/*
 * Counts a production run frame by frame and shows it on the machine's dial. SetState resets the
 * count and starts a run if a slot is free; TickUpdate fills the dial and, in the frame after the
 * time is reached, ends the run through ExitState. A tap while no run is active tries SetState
 * again.
 */
#include "src/game/production/MS_Timer.h"

#include "engine/core/Time.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ScaleAnimation.h"
#include "src/game/production/TimerController.h"

namespace Brimvale {

void MS_Timer::SetState(Brimvale::ProductMachine& machine) {
    // A running dial is not restarted: entering again mid-run keeps the elapsed time.
    if (_isTimerActive) return;
    ProductMachine = machine;
    _currentTimer = 0.0f;
    _productMachineTimer = machine.currentOption().produceTime;
    _isTimerActive = false;
    // Without a free slot the state stays current and waits to be entered again.
    if (machine.GetEmptySlot()) SetTimerActions();
}

void MS_Timer::SetTimerActions() {
    Brimvale::ProductMachine& machine = *ProductMachine;
    if (_priority == ProductMachinePriority::None) _priority = machine.Options().priority;
    if (_priority != ProductMachinePriority::Base) {
        ExitState();  // topping machines have nothing to time
        return;
    }
    _isTimerActive = true;
    _timerController = machine.TimerController();
    _timerController->EnableTimer();
    machine.ScaleAnimation().StartAnimation(machine.scaleAnimationTransform.Get());
}

void MS_Timer::TickUpdate() {
    if (!_isTimerActive) return;
    Brimvale::ProductMachine& machine = *ProductMachine;
    if (_currentTimer < _productMachineTimer) {
        _currentTimer += machine.time().DeltaTime();
        // With a time of 2 and 0.5 elapsed the fill is 1 - 1.5 / 2 = 0.25. A time of 0 fails the
        // check above, so nothing divides by zero.
        _timerController->SetTimerFillAmount(1.0f -
                                             (_productMachineTimer - _currentTimer) / _productMachineTimer);
        return;
    }
    // The time was reached in an earlier frame.
    _isTimerActive = false;
    _timerController->DisableTimer();
    machine.ScaleAnimation().StopAnimation();
    MachineFeedback::Sound("ItemCreated");
    ExitState();
}

void MS_Timer::ExitState() {
    ProductMachine->SkipNextState();
    _isTimerActive = false;
}

void MS_Timer::OnClickSent() {
    if (_isTimerActive) return;
    SetState(*ProductMachine);
}

}  // namespace Brimvale
