/*
 * Waits for a burn, shows its line and hand over the first burnt lane that still holds a product,
 * then waits for a tap on that lane's machine. The burn listener is replaced by the tap listener
 * as the hint shows.
 */
#include "src/game/tutorials/TT_BurntHint.h"

#include "src/game/counter/PlateController.h"
#include "src/game/level/Level.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachineSlot.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {

void TT_BurntHint::SetListener() {
    GetTutorialImage();
    Listen(manager().OnProductBurnt.Add([this](ProductMachineType) { SetTutorial(); }));
}

void TT_BurntHint::SetTutorial() {
    Level* level = RunningLevel();
    // Returning here keeps the burn listener, so the next burn tries again.
    if (!level || manager().PresentationShowing()) return;
    for (ProductionData* lane : level->plateController->PancakeSlots) {
        if (!lane || !lane->IsBurned || !lane->ProductMachineSlot->productOrder) continue;
        StopListening();
        const engine::Vector3 at = lane->ProductMachineSlot->productOrder->transform().Position();
        ShowLine(kText, at);
        ShowTap(at);
        manager().TutorialCompleted(kType);
        // Held as a reference: once the machine is gone it gives null, and the check on tapped
        // keeps null from matching null.
        const engine::Ref<ProductMachine> machine = lane->ProductMachine;
        Listen(manager().OnProductMachineClick.Add([this, machine](ProductMachine* tapped) {
            if (tapped && tapped == machine.Get()) Completed();
        }));
        return;
    }
}

void TT_BurntHint::Completed() {
    Finish();
}

}  // namespace Brimvale
