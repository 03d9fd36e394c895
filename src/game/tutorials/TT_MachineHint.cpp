/*
 * Points out one machine at play start, then waits for a tap on that same machine. While a
 * condition for showing fails, the play start subscription stays, so the next play start tries
 * again; once shown, it is replaced by a tap subscription.
 */
#include "src/game/tutorials/TT_MachineHint.h"

#include "engine/assets/Fields.h"
#include "src/game/level/Level.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {

void TT_MachineHint::SetListener() {
    GetTutorialImage();
    Listen(manager().OnGameSceneStarted.Add(this, &TT_MachineHint::SetTutorial));
}

void TT_MachineHint::SetTutorial() {
    Level* level = RunningLevel();
    ProductMachine* machine =
        level ? level->productMachinesController->GetMachineByType(_hint.machine) : nullptr;
    // A hint is for a player the lessons have taught; one still to learn keeps the screen.
    if (!machine || !manager().LessonsCompleted() || manager().PresentationShowing()) return;
    StopListening();
    const engine::Vector3 at = machine->transform().Position();
    ShowLine(_hint.text, at);
    ShowTap(at);
    manager().TutorialCompleted(_hint.tutorial);
    const engine::Ref<ProductMachine> shown = machine;
    // Taps on other machines are ignored. The null test keeps a null argument from matching a
    // reference that has gone empty.
    Listen(manager().OnProductMachineClick.Add([this, shown](ProductMachine* tapped) {
        if (tapped && tapped == shown.Get()) Completed();
    }));
}

void TT_MachineHint::Completed() {
    Finish();
}

void MachineHint::Describe(engine::Fields<MachineHint>& f) {
    f("tutorial", &MachineHint::tutorial);
    f("machine", &MachineHint::machine);
    f("text", &MachineHint::text);
}

}  // namespace Brimvale
