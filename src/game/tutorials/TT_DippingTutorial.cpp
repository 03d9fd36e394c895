#include "src/game/tutorials/TT_DippingTutorial.h"

#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {

void TT_DippingTutorial::ListenForStart(std::vector<engine::ScopedConnection>& into) {
    into.emplace_back(manager().OnGradientProduced.Add([this](ProductMachineType type) {
        if (type == ProductMachineType::Pancake) SetTutorial();
    }));
    into.emplace_back(manager().OnCustomerCame.Add([this] { SetTutorial(); }));
}

int TT_DippingTutorial::FormerCustomerLimit(const Level& level) const {
    return level.customerController->TotalCustomerAtTheSameTime();
}

}  // namespace Brimvale
