/*
 * Holds the clock on the pancake machine until a pancake starts cooking there. Both subscriptions
 * are made together in SetListener and stay until Finish, so a play start that finds no machine
 * changes nothing and the next one tries again.
 */
#include "src/game/tutorials/TT_FirstPancakeClickTutorial.h"

#include "src/game/level/Level.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/TutorialCensorImage.h"

namespace Brimvale {

void TT_FirstPancakeClickTutorial::SetListener() {
    GetTutorialImage();
    Listen(manager().OnGradientStarted.Add([this](ProductMachineType type) {
        if (type == ProductMachineType::Pancake) Completed();
    }));
    Listen(manager().OnGameSceneStarted.Add(this, &TT_FirstPancakeClickTutorial::SetTutorial));
}

void TT_FirstPancakeClickTutorial::SetTutorial() {
    Level* level = RunningLevel();
    ProductMachine* griddle =
        level ? level->productMachinesController->GetMachineByType(ProductMachineType::Pancake) : nullptr;
    // Leaving before StopTimer matters: the clock would otherwise stand still with nothing on
    // screen to tell the player how to go on.
    if (!griddle) return;
    StopTimer();
    constexpr engine::Vector3 kAboveTheGriddle{0.0f, 0.2f, 0.0f};
    _tutorialCensorImage->Move(griddle->transform(), kAboveTheGriddle, 1.5f);
    ShowLine(kText);
    ShowTap(griddle->transform().Position() + kAboveTheGriddle);
}

void TT_FirstPancakeClickTutorial::Completed() {
    Finish();
    RestartTimer();
}

}  // namespace Brimvale
