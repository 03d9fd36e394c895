/*
 * Teaches taking a finished product by reacting to two events of one machine kind: a product made
 * shows the lesson, a product tapped completes it. Both subscriptions last until Finish, so the
 * lesson can be shown again meanwhile.
 */
#include "src/game/tutorials/TT_ProductTapTutorial.h"

#include "src/game/level/Level.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/TutorialCensorImage.h"

namespace Brimvale {

void TT_ProductTapTutorial::SetListener() {
    GetTutorialImage();
    Listen(manager().OnGradientProduced.Add([this](ProductMachineType type) {
        if (type == _machine) SetTutorial();
    }));
    Listen(manager().OnProductOrderClicked.Add([this](ProductMachineType type) {
        if (type == _machine) Completed();
    }));
}

void TT_ProductTapTutorial::SetTutorial() {
    Level* level = RunningLevel();
    ProductMachine* machine = level ? level->productMachinesController->GetMachineByType(_machine) : nullptr;
    // Calling front() on an empty list is undefined, so a machine without slots ends the attempt
    // here, before the clock is touched.
    if (!machine || machine->slotsList.empty()) return;
    engine::Transform& product = machine->slotsList.front().Clicker().transform();
    _tutorialCensorImage->Move(product, _offset, 1.0f);
    ShowLine(_text);
    ShowTap(product.Position() + _offset);
    StopTimer();
}

void TT_ProductTapTutorial::Completed() {
    Finish();
    RestartTimer();
}

}  // namespace Brimvale
