/*
 * Stores the machine, then leaves through ExitState, either at once for an automatic machine or on
 * a tap.
 */
#include "src/game/production/MS_Idle.h"

#include "src/game/production/ProductMachine.h"

namespace Brimvale {

void MS_Idle::SetState(Brimvale::ProductMachine& machine) {
    ProductMachine = machine;
    if (machine.Options().isAuto) ExitState();
}

void MS_Idle::ExitState() {
    ProductMachine->SkipNextState();
}

void MS_Idle::OnClickSent() {
    ExitState();
}

}  // namespace Brimvale
