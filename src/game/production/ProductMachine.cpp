/*
 * Start shows the look for the level's stage, and InitMachine later binds the slots and builds the
 * state copies. From then on frames, taps and SkipNextState act on whichever copy is current, so
 * behaviour changes by stepping through that list. Slot flags and the live option are the shared
 * state: set-up reads the unlocked count once, so a later change to it unlocks nothing by itself.
 * Lane queries look at entry 0 of the copies, whatever state is current.
 */
#include "src/game/production/ProductMachine.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "src/game/counter/PlateController.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/orders/MiniShakeAnim.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/RefusedShake.h"
#include "src/game/production/ScaleAnimation.h"
#include "src/game/production/TimerController.h"

namespace Brimvale {

// Code that runs the machine reads the options through this check, while the validation methods
// use the pointer directly so that they can report a missing record instead of throwing.
const ProductMachineOptions& ProductMachine::Options() const {
    BRIMVALE_CHECK(ProductMachineOptions,
                   "machine '" + gameObject().Name() + "' has no ProductMachineOptions");
    return *ProductMachineOptions;
}

ProductMachineOption& ProductMachine::currentOption() {
    // Built once and then kept, so the reference stays good for the machine's lifetime and changes
    // made through it are seen by later callers.
    if (!_productMachineOption) _productMachineOption.emplace(Options());
    return *_productMachineOption;
}

TimerController& ProductMachine::TimerController() {
    // Inside the class this method's name hides the type of the same name, hence the qualified
    // Brimvale::TimerController.
    if (!_timerController) _timerController = GetComponentInChildren<Brimvale::TimerController>(true);
    BRIMVALE_CHECK(_timerController, "machine '" + gameObject().Name() + "' has no TimerController");
    return *_timerController;
}

ScaleAnimation& ProductMachine::ScaleAnimation() {
    if (!_scaleAnimation) _scaleAnimation = GetComponent<Brimvale::ScaleAnimation>();
    BRIMVALE_CHECK(_scaleAnimation, "machine '" + gameObject().Name() + "' has no ScaleAnimation");
    return *_scaleAnimation;
}

MiniShakeAnim& ProductMachine::MiniShakeAnim() {
    if (!_miniShakeAnim) _miniShakeAnim = GetComponent<Brimvale::MiniShakeAnim>();
    // Because the component is added here, this accessor needs no check, unlike the two above.
    if (!_miniShakeAnim) _miniShakeAnim = &gameObject().AddComponent<Brimvale::MiniShakeAnim>();
    return *_miniShakeAnim;
}

Level* ProductMachine::OwningLevel() const {
    return GetComponentInParent<Level>();
}

PlateController& ProductMachine::LevelPlateController() const {
    Level* level = OwningLevel();
    BRIMVALE_CHECK(level, "machine '" + gameObject().Name() + "' is not part of a level");
    return *level->plateController;
}

ProductOrder& ProductMachine::InstantiateProduct(engine::Vector3 worldPosition) {
    const auto& templates = Options().productOrder;
    // A stage outside the list and an empty entry both end as a null template, so one check covers
    // them: with 2 filled templates, stages 0 and 1 pass and stage 2 throws.
    const auto stage = static_cast<std::size_t>(_currentLevelIndex);
    const Brimvale::ProductOrder* product =
        _currentLevelIndex >= 0 && stage < templates.size() ? templates[stage].Get() : nullptr;
    BRIMVALE_CHECK(product, "machine options '" + Options().AssetId() +
                                "' have no product template for stage " + std::to_string(_currentLevelIndex));
    return scene().Instantiate(*product, worldPosition, engine::IdentityRotation(), &transform());
}

void ProductMachine::Start() {
    // Read first, because the variant choice below and later product creation both depend on it.
    // Outside a level the index stays 0.
    if (const Level* level = OwningLevel()) _currentLevelIndex = level->levelOptions.stageIndex;

    // All variants go off before one comes on, so whatever was left active in the content cannot
    // show beside the right one.
    for (const auto& variant : productMachinesByStage)
        if (variant) variant->SetActive(false);
    // An empty list is allowed and means there is nothing to switch. A list without an entry for
    // the stage is logged and not thrown, so the machine still starts.
    if (!productMachinesByStage.empty()) {
        const auto stage = static_cast<std::size_t>(_currentLevelIndex);
        if (_currentLevelIndex >= 0 && stage < productMachinesByStage.size() && productMachinesByStage[stage])
            productMachinesByStage[stage]->SetActive(true);
        else
            engine::Log::Error("machine '" + gameObject().Name() + "' has no variant for stage " +
                               std::to_string(_currentLevelIndex));
    }

    const Brimvale::ProductMachineOptions& options = Options();
    if (options.overrideCollider) {
        auto* box = GetComponent<engine::BoxCollider>();
        BRIMVALE_CHECK(box, "machine '" + gameObject().Name() + "' overrides a box collider it lacks");
        box->size = options.colliderSize;
        box->center = options.colliderOffset;
    }

    // Looked up directly, not through TimerController(), because a machine without a dial is fine
    // here and the accessor would throw.
    if (auto* dial = GetComponentInChildren<Brimvale::TimerController>(true)) dial->DisableTimer();
}

void ProductMachine::Update() {
    TickUpdateState();
}

void ProductMachine::RefuseTap() {
    engine::Transform* body = scaleAnimationTransform.Get();
    RefusedShake::Shake(body ? body->gameObject() : gameObject());
}

// Entry 0 is entered during SetStates and is handed this machine, so the slots must be bound and
// unlocked before that.
void ProductMachine::InitMachine() {
    SetSlots();
    SetStates();
}

// With 3 slots and 1 unlocked, slot 0 opens and slots 1 and 2 stay locked. They get a picture only
// on a base machine. Each call creates new lock pictures, so this belongs to the single set-up at
// the start of play.
void ProductMachine::SetSlots() {
    const int unlocked = currentOption().totalUnlockedSlots;
    for (std::size_t i = 0; i < slotsList.size(); ++i) {
        ProductMachineSlot& slot = slotsList[i];
        const int index = static_cast<int>(i);
        slot.Clicker().SetUpClicker(slot, *this, index);
        DisableSlotCollider(slot);
        if (index < unlocked)
            slot.isUnlocked = true;
        else if (Options().priority == ProductMachinePriority::Base)
            PutLockImage(slot);
    }
}

// ProductionData::DisableProduction switches the same collider on again when a lane finishes. A
// tap target without a collider is skipped.
void ProductMachine::DisableSlotCollider(ProductMachineSlot& slot) {
    engine::SphereCollider* collider = slot.Clicker().SphereCollider();
    if (!collider) return;
    // An empty slot cannot be tapped: the collider comes on only when a product arrives.
    // Its centre stays where the level authored it, over the product that will stand there.
    collider->SetEnabled(false);
}

void ProductMachine::PutLockImage(const ProductMachineSlot& slot) {
    const GameDataManager* data = GameDataManager::Instance();
    const engine::GameObject* lockTemplate = data ? data->lockedImage.Get() : nullptr;
    // Without the picture the slot is still locked. Only the sign of it is missing, so set-up
    // carries on.
    if (!lockTemplate) {
        engine::Log::Error("machine '" + gameObject().Name() +
                           "' has a locked slot but the game data registry has no lockedImage");
        return;
    }
    engine::GameObject& lock = scene().Instantiate(*lockTemplate, slot.Clicker().transform().Position(),
                                                   engine::IdentityRotation(), &transform());
    // The picture was created on the slot's tap target, so the offset moves it from there. Its
    // scale stays that of the template unless the options override it.
    lock.transform().Translate(Options().lockImageOffset);
    if (Options().overrideLockImage) lock.transform().SetLocalScale(Options().lockImageScale);
    _lockImages.emplace_back(lock);
}

void ProductMachine::GetStates() {
    const Brimvale::ProductMachineOptions& options = Options();
    // Each priority other than Toppings takes the base path: with isAuto off it gets
    // baseMachineMultiply. A topping whose type is neither Normal nor Dipping keeps the list it
    // already has.
    const bool topping = options.priority == ProductMachinePriority::Toppings;
    // Automatic base machines (and any other priority) keep their authored list.
    if (!topping && options.isAuto) return;
    const GameDataManager* data = GameDataManager::Instance();
    if (!data) {
        engine::Log::Error("machine '" + gameObject().Name() +
                           "' found no game data registry for its state list; it keeps its own");
        return;
    }
    if (!topping)
        states = data->baseMachineMultiply;
    else if (options.toppingsType == ToppingsType::Normal)
        states = data->normalTopMachineStates;
    else if (options.toppingsType == ToppingsType::Dipping)
        states = data->dippingTopMachineStates;
}

void ProductMachine::SetStates() {
    GetStates();
    // The entries of states may be shared with other machines through the registry, so the machine
    // runs on its own clones and keeps its progress out of the shared assets.
    _states.CloneFrom(states);
    // With no states the machine stays without a current one, and taps and frames then pass it by.
    if (_states.Copies().empty()) return;
    _states.Enter(0).SetState(*this);
}

void ProductMachine::TickUpdateState() {
    if (MachineStateBaseSO* state = _states.Current()) state->TickUpdate();
}

// The state reacts before the click is reported, and the report goes out even when there is no
// current state.
void ProductMachine::OnClicked() {
    if (MachineStateBaseSO* state = _states.Current()) state->OnClickSent();
    MachineFeedback::ProductMachineClick(*this);
}

void ProductMachine::SkipNextState() {
    // The copy is already current when its SetState runs, so a state that steps on from inside
    // SetState moves from the right entry. With 3 copies the order is 0, 1, 2, 0.
    if (MachineStateBaseSO* next = _states.EnterNext()) next->SetState(*this);
}

void ProductMachine::OnProducedElementClicked() {
    // Entry 1 of an automatic machine is its timer state, which waits there for a free slot.
    MachineStateBaseSO* state = _states.Current();
    // Enters the same entry again instead of stepping on. At another index the call does nothing,
    // so a run in progress is not restarted. It reads the live flag, so a machine made automatic
    // by a power-up counts too.
    if (currentOption().isAutoCreate && _states.Index() == 1 && state) state->SetState(*this);
}

ProductMachineSlot* ProductMachine::GetEmptySlot() {
    for (ProductMachineSlot& slot : slotsList)
        if (slot.isUnlocked && !slot.isOccupied && !slot.isBusy) return &slot;
    return nullptr;
}

ProductMachineSlot* ProductMachine::GetProductSlot() {
    for (ProductMachineSlot& slot : slotsList)
        if (slot.isOccupied) return &slot;
    return nullptr;
}

ProductionData* ProductMachine::GetProductionDataByIndex(int index) {
    MS_BaseProducerMultiply* producer = GetPancakeBaseProducerMultiply();
    return producer ? producer->GetProductionDataByIndex(index) : nullptr;
}

MS_BaseProducerMultiply* ProductMachine::GetPancakeBaseProducerMultiply() {
    if (_states.Copies().empty()) return nullptr;
    // The lanes belong to the copy at the front, so they are found even while a later entry is
    // current. Another kind of state there gives null.
    return dynamic_cast<MS_BaseProducerMultiply*>(_states.Copies().front().get());
}

// What a machine needs from the level it stands in: its look and product for the level's
// stage, and a pancake machine to top when it is a topping.
void ProductMachine::ValidateInLevel(const Level& level, engine::ValidationContext& context) const {
    // Taken from the level itself, since _currentLevelIndex holds the stage only after Start has
    // run.
    const int stage = level.levelOptions.stageIndex;
    // True when a list of that length has an entry for the stage: for a length of 2, stages 0 and
    // 1 pass, while 2 and -1 fail.
    const auto has = [stage](std::size_t count) {
        return stage >= 0 && static_cast<std::size_t>(stage) < count;
    };
    const std::string stageText = "stage " + std::to_string(stage);
    if (!productMachinesByStage.empty() &&
        !(has(productMachinesByStage.size()) && productMachinesByStage[static_cast<std::size_t>(stage)]))
        context.Error("/productMachinesByStage",
                      "the level is of " + stageText + " but the machine has no variant for it");
    if (!has(ProductMachineOptions->productOrder.size()) ||
        !ProductMachineOptions->productOrder[static_cast<std::size_t>(stage)])
        context.Error("/ProductMachineOptions", "the level is of " + stageText + " but machine options '" +
                                                    ProductMachineOptions->AssetId() +
                                                    "' have no product template for it");
    if (ProductMachineOptions->priority != ProductMachinePriority::Toppings) return;
    // Inactive machines count as well. One without options is passed over here, as its own
    // validation reports it.
    for (const ProductMachine* machine : level.gameObject().GetComponentsInChildren<ProductMachine>(true))
        if (machine->ProductMachineOptions &&
            machine->ProductMachineOptions->type == ProductMachineType::Pancake)
            return;
    context.Error("/ProductMachineOptions", "a topping machine needs a pancake machine in its level");
}

void ProductMachine::Validate(engine::ValidationContext& context) const {
    // Ends the validation at once, because the checks below read through this pointer.
    if (!ProductMachineOptions) {
        context.Error("/ProductMachineOptions", "a machine needs its options");
        return;
    }
    for (std::size_t i = 0; i < slotsList.size(); ++i)
        if (!slotsList[i].clicker)
            context.Error("/slotsList/" + std::to_string(i) + "/clicker", "a slot needs its tap target");
    if (ProductMachineOptions->overrideCollider && !GetComponent<engine::BoxCollider>())
        context.Error("", "a machine that overrides its collider needs a BoxCollider");
    // Must come before the return for other priorities below, or toppings would miss their level
    // checks.
    if (const Level* level = OwningLevel()) ValidateInLevel(*level, context);
    if (ProductMachineOptions->priority != ProductMachinePriority::Base) return;
    // Base machines pulse while they work; automatic ones also run their timer dial.
    if (!GetComponent<Brimvale::ScaleAnimation>()) context.Error("", "a base machine needs a ScaleAnimation");
    if (!scaleAnimationTransform)
        context.Error("/scaleAnimationTransform", "a base machine needs the part that pulses");
    if (ProductMachineOptions->isAuto && !GetComponentInChildren<Brimvale::TimerController>(true))
        context.Error("", "an automatic base machine needs a TimerController among its children");
}

// These strings are the content keys, so renaming one breaks the machines authored with it. The
// live option, state copies and lock pictures are left out because they are built at run time.
void ProductMachine::Describe(engine::Fields<ProductMachine>& f) {
    using M = ProductMachine;
    f("ProductMachineOptions", &M::ProductMachineOptions);
    f("particleSystem", &M::particleSystem);
    f("productMachinesByStage", &M::productMachinesByStage);
    f("states", &M::states);
    f("slotsList", &M::slotsList);
    f("scaleAnimationTransform", &M::scaleAnimationTransform);
}

}  // namespace Brimvale
