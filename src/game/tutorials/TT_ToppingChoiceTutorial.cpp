/*
 * Teaches a topping in two stages, each with its own subscriptions. PlayStarted limits the guests
 * and subscribes the start events; SetTutorial, run by those events, tries until a machine can be
 * used, then masks it and listens for its product. Completed undoes both stages, giving back the
 * guest limit and the clock.
 */
#include "src/game/tutorials/TT_ToppingChoiceTutorial.h"

#include "src/game/counter/PlateController.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/TutorialCensorImage.h"

namespace Brimvale {

void TT_ToppingChoiceTutorial::SetListener() {
    GetTutorialImage();
    Listen(manager().OnGameSceneStarted.Add(this, &TT_ToppingChoiceTutorial::PlayStarted));
}

void TT_ToppingChoiceTutorial::ListenForStart(std::vector<engine::ScopedConnection>& into) {
    into.emplace_back(manager().OnGradientProduced.Add([this](ProductMachineType type) {
        if (type == ProductMachineType::Pancake) SetTutorial();
    }));
    into.emplace_back(manager().OnCustomerCame.Add([this] { SetTutorial(); }));
}

int TT_ToppingChoiceTutorial::FormerCustomerLimit(const Level& level) const {
    return level.levelOptions.totalCustomerAtSameTime;
}

void TT_ToppingChoiceTutorial::PlayStarted() {
    Level* level = RunningLevel();
    if (!level) return;
    const ProductMachinesController& machines = *level->productMachinesController;
    if (!machines.GetMachineByType(type1) && !machines.GetMachineByType(type2)) return;
    _startListeners.clear();
    ListenForStart(_startListeners);
    CustomerController& customers = *level->customerController;
    // Taken before the limit drops to 1, so an override that reads the controller still sees the
    // former value. With an authored limit of 4, the guests go from 4 to 1 here and back to 4 in
    // Completed.
    _maxCustomerAmount = FormerCustomerLimit(*level);
    customers.SetTotalCustomerAtTheSameTime(1);
    _limitedCustomers = customers;
    if (StopsTimerAtPlayStart()) StopTimer();
}

void TT_ToppingChoiceTutorial::SetTutorial() {
    // The choice doubles as the shown flag: start events can keep firing after the mask is up, and
    // without this test they could move the mask and subscribe CheckCompleted again.
    if (_selectedType != ProductMachineType::None) return;
    Level* level = RunningLevel();
    if (!level) return;
    PlateController& plates = *level->plateController;
    ProductMachine* chosen = nullptr;
    for (ProductMachineType type : {type1, type2}) {
        if (type == ProductMachineType::None) continue;
        ProductMachine* machine = level->productMachinesController->GetMachineByType(type);
        if (machine && plates.CanAddIngToPancake(*machine)) {
            chosen = machine;
            _selectedType = type;
            break;
        }
    }
    // No usable machine leaves _selectedType at None, so the next start event tries again.
    if (!chosen) return;
    const engine::Vector3 offset = MaskOffset(_selectedType);
    _tutorialCensorImage->Move(chosen->transform(), offset, 1.0f);
    ShowLine(_text);
    ShowTap(chosen->transform().Position() + offset);
    Listen(manager().OnGradientProduced.Add(this, &TT_ToppingChoiceTutorial::CheckCompleted));
    if (!StopsTimerAtPlayStart()) StopTimer();
}

void TT_ToppingChoiceTutorial::CheckCompleted(ProductMachineType type) {
    if (type == _selectedType) Completed();
}

void TT_ToppingChoiceTutorial::Completed() {
    _startListeners.clear();
    Finish();
    // The reference is null when no guest limit was set, and then there is nothing to give back.
    if (CustomerController* customers = _limitedCustomers.Get())
        customers->SetTotalCustomerAtTheSameTime(_maxCustomerAmount);
    _limitedCustomers = nullptr;
    RestartTimer();
}

}  // namespace Brimvale
