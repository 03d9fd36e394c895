/*
 * Replaces the default start events with a single one, a finished chocolate or pink sauce, because
 * the fruit goes on a dipped pancake.
 */
#include "src/game/tutorials/TT_ToppingTutorial.h"

#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {

void TT_ToppingTutorial::ListenForStart(std::vector<engine::ScopedConnection>& into) {
    into.emplace_back(manager().OnGradientProduced.Add([this](ProductMachineType type) {
        if (type == ProductMachineType::ChocolateSauce || type == ProductMachineType::PinkSauce)
            SetTutorial();
    }));
}

}  // namespace Brimvale
