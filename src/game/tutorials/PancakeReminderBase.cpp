/*
 * Runs the pancake hint as two nested state machines: the outer one says whether the hint works at
 * all, the inner one steps from waiting through looking and showing to the player's tap. Events
 * from the tutorial and level managers start and end it, while Update moves the inner steps on, at
 * most one per frame. The watched machine is kept as a reference that may go empty when its level
 * goes, so it is asked for again at each look.
 */
#include "src/game/tutorials/PancakeReminderBase.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

MS_BaseProducerMultiply* PancakeReminderBase::CurrentSelectedMultiplierPancake() const {
    ProductMachine* machine = _machine.Get();
    return machine ? machine->GetPancakeBaseProducerMultiply() : nullptr;
}

void PancakeReminderBase::OnEnable() {
    if (TutorialManager* tutorials = TutorialManager::Instance())
        _productTapped = tutorials->OnProductOrderClicked.Add(this, &PancakeReminderBase::CheckStartTutorial);
    if (LevelManager* levels = LevelManager::Instance())
        _levelWon = levels->OnLevelWon.Add(this, &PancakeReminderBase::CompleteTutorialWithLevelWin);
}

void PancakeReminderBase::OnDisable() {
    // The connections are dropped with the object's activity, so a hint that SwitchOff has put
    // away no longer hears taps or wins.
    _productTapped.Disconnect();
    _levelWon.Disconnect();
    _machineTapped.Disconnect();
}

void PancakeReminderBase::Start() {
    const TutorialManager* tutorials = TutorialManager::Instance();
    if (tutorials && tutorials->IsTutorialCompleted(_tutorialType)) SwitchOff();
}

// Runs at each product tap. Without a level or a griddle it returns with the state unchanged, so a
// later pancake tap tries again.
void PancakeReminderBase::CheckStartTutorial(ProductMachineType type) {
    if (type != ProductMachineType::Pancake) return;
    if (!MayStartAtAll()) return;
    LevelManager* levels = LevelManager::Instance();
    Level* level = levels ? levels->currentLevel.Get() : nullptr;
    ProductMachine* griddle =
        level ? level->productMachinesController->GetMachineByType(ProductMachineType::Pancake) : nullptr;
    if (!griddle) return;
    _machine = griddle;
    const MS_BaseProducerMultiply* producer = griddle->GetPancakeBaseProducerMultiply();
    // A griddle without lanes to watch ends the hint for this object's run: it stops listening,
    // but nothing is stored as completed.
    if (!producer) {
        _tutorialState = TutorialState::Disabled;
        _productTapped.Disconnect();
        return;
    }
    if (MayStart(*producer)) _tutorialState = TutorialState::Working;
}

void PancakeReminderBase::Update() {
    if (_tutorialState != TutorialState::Working) return;
    switch (_activeTutorialState) {
        case ActiveTutorialState::Waiting:
            // With frames of 0.5 s, a wait of 3 s is used up after six frames, the seventh changes
            // to TryShow and the eighth looks.
            if (_waitTime > 0.0f)
                _waitTime -= time().DeltaTime();
            else
                _activeTutorialState = ActiveTutorialState::TryShow;
            break;
        case ActiveTutorialState::TryShow:
            TryShow();
            break;
        case ActiveTutorialState::Showed:
            ShowArrow();
            _activeTutorialState = ActiveTutorialState::WaitingClick;
            break;
        case ActiveTutorialState::WaitingClick:
            // The level went with its machine while the arrow showed: nothing left to point at.
            if (!CurrentSelectedMultiplierPancake()) SwitchOff();
            break;
        case ActiveTutorialState::Done:
            break;
    }
}

void PancakeReminderBase::TryShow() {
    const MS_BaseProducerMultiply* producer = CurrentSelectedMultiplierPancake();
    if (!producer) {
        SwitchOff();
        return;
    }
    for (const auto& lane : producer->ProductionDatas()) {
        // Idle means neither cooking nor holding anything; the first such lane in the list wins.
        if (lane->IsActive || !lane->AddedIngredients.empty()) continue;
        // Counted when the lane is found, one frame before the arrow appears;
        // CheckPancakeProduceClick compares this count with the limit.
        ++_showedAmount;
        _idleLane = lane->Index;
        // The wait set here is not counted down until the tap returns the state to Waiting. If it
        // is left alone, the used-up wait lets the next look follow almost at once.
        OnFoundIdleLane();
        _activeTutorialState = ActiveTutorialState::Showed;
        return;
    }
    _waitTime = kLookInterval;
    _activeTutorialState = ActiveTutorialState::Waiting;
}

void PancakeReminderBase::ShowArrow() {
    engine::GameObject& arrow = *tutorialArrow;
    arrow.SetActive(true);
    _arrowLane = _idleLane;
    // The arrow stands under the lane it points at.
    const ProductionData* lane = _machine ? _machine->GetProductionDataByIndex(_idleLane) : nullptr;
    auto* rect = arrow.GetComponent<engine::RectTransform>();
    LevelManager* levels = LevelManager::Instance();
    // If any of these is missing the arrow still shows, at the place it last had.
    if (lane && lane->ProductMachineSlot && rect && levels && levels->MainCamera) {
        const engine::Vector3 screen = levels->MainCamera->WorldToScreenPoint(
            lane->ProductMachineSlot->Clicker().transform().Position());
        rect->SetScreenPosition({screen.x, screen.y});
    }
    if (TutorialManager* tutorials = TutorialManager::Instance())
        _machineTapped =
            tutorials->OnProductMachineClick.Add(this, &PancakeReminderBase::CheckPancakeProduceClick);
}

void PancakeReminderBase::HideArrow() {
    tutorialArrow->SetActive(false);
    _arrowLane = -1;
}

void PancakeReminderBase::CheckPancakeProduceClick(ProductMachine* machine) {
    if (!machine || machine->Options().type != ProductMachineType::Pancake) return;
    HideArrow();
    _machineTapped.Disconnect();
    // With a limit of 1, the tap after the first showing gives 1 > 1 and the hint goes on; after
    // the second, 2 > 1 ends it and stores it.
    if (_showedAmount > ShowLimit()) {
        _tutorialState = TutorialState::Disabled;
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->TutorialCompleted(_tutorialType);
        SwitchOff();
        return;
    }
    _activeTutorialState = ActiveTutorialState::Waiting;
}

void PancakeReminderBase::CompleteTutorialWithLevelWin(bool) {
    // A win before the hint has started working leaves it unstored, so it can still come in a
    // later level.
    if (_tutorialState != TutorialState::Working) return;
    _tutorialState = TutorialState::Disabled;
    SwitchOff();
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->TutorialCompleted(_tutorialType);
}

void PancakeReminderBase::Validate(engine::ValidationContext& context) const {
    // The arrow must be set in the content: ShowArrow and HideArrow use it without asking.
    RequireElements(context, "a pancake reminder", {{"/tutorialArrow", !tutorialArrow.IsEmpty()}});
}

}  // namespace Brimvale
