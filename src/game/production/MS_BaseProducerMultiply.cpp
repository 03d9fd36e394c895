/*
 * Runs a machine that makes several products at once, one per lane. SetState builds the lanes from
 * the machine's slots and must come before ticks and taps; TickUpdate then advances them, and a
 * tap starts the lane that belongs to the machine's empty slot. The lanes share one scale
 * animation and one particle system, which a started lane turns on and which go off only when no
 * lane is active.
 */
#include "src/game/production/MS_BaseProducerMultiply.h"

#include <algorithm>

#include "engine/core/Check.h"
#include "engine/core/Scene.h"
#include "src/game/counter/PlateController.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ScaleAnimation.h"

namespace Brimvale {

// The lanes are left out: each is solely owned and was made for the state that created it, so a
// copy gets its own through SetState.
MS_BaseProducerMultiply::MS_BaseProducerMultiply(const MS_BaseProducerMultiply& other)
    : MachineState<MS_BaseProducerMultiply>(other), _totalProductionTime(other._totalProductionTime) {}

ProductMachine* MS_BaseProducerMultiply::productMachine() const {
    return ProductMachine.Get();
}

void MS_BaseProducerMultiply::SetState(Brimvale::ProductMachine& machine) {
    ProductMachine = machine;
    // Read once here, so a produceTime changed later does not reach this state. It is set before
    // the lanes are made because each of them is handed this object.
    _totalProductionTime = machine.currentOption().produceTime;
    CreateProductionDatas();
    _emissionModule = machine.particleSystem;
}

void MS_BaseProducerMultiply::CreateProductionDatas() {
    Brimvale::ProductMachine& machine = *ProductMachine;
    const GameDataManager* data = GameDataManager::Instance();
    const MiniTimer* dialTemplate = data ? data->miniTimer.Get() : nullptr;
    BRIMVALE_CHECK(dialTemplate, "machine '" + machine.gameObject().Name() +
                                     "' makes lanes but the game data registry has no miniTimer");
    PlateController& plates = machine.LevelPlateController();

    // A negative count is raised to zero before the cast, which would otherwise turn it into a
    // huge size and unlock every slot. With four slots, 2 unlocked gives two lanes, 6 gives four
    // and -1 gives none.
    const int unlocked = std::max(0, machine.currentOption().totalUnlockedSlots);
    const std::size_t count = std::min(machine.slotsList.size(), static_cast<std::size_t>(unlocked));
    for (std::size_t index = 0; index < count; ++index) {
        ProductMachineSlot& slot = machine.slotsList[index];
        MiniTimer& dial = machine.scene().Instantiate(
            *dialTemplate, engine::Vector3(0.0f), dialTemplate->transform().Rotation(), &machine.transform());
        dial.transform().SetPosition(slot.Clicker().transform().Position() +
                                     machine.Options().lockImageOffset);
        auto& lane = _productionDataList.emplace_back(
            std::make_unique<ProductionData>(&dial, slot, *this, static_cast<int>(index)));
        // The plate controller gets a plain pointer while this state keeps ownership. The lane has
        // its own heap allocation, so its address holds when the list grows.
        plates.AddPancakeProductionDataToList(lane.get());
    }
}

void MS_BaseProducerMultiply::TickUpdate() {
    for (const auto& lane : _productionDataList) lane->TickUpdate();
}

void MS_BaseProducerMultiply::OnClickSent() {
    Brimvale::ProductMachine& machine = *ProductMachine;
    ProductMachineSlot* slot = machine.GetEmptySlot();
    if (!slot) {
        // Every unlocked lane produces or holds a product. A finished one is what the tap is
        // most likely after (it gets its own answer); a griddle of cooking pancakes says no.
        if (std::ranges::all_of(_productionDataList, [](const auto& lane) { return lane->IsActive; }))
            machine.RefuseTap();
        return;
    }
    TryEnableAnimation();
    for (const auto& lane : _productionDataList) {
        // Lanes are matched to slots by address, so the machine's slots must stay in place as long
        // as the lanes live.
        if (lane->ProductMachineSlot != slot) continue;
        lane->EnableProduction();
        MachineFeedback::LightHaptic();
        MachineFeedback::GradientStarted(machine.Options().type);
        SetEmission(true);
        return;
    }
}

void MS_BaseProducerMultiply::TryEnableAnimation() {
    Brimvale::ProductMachine& machine = *ProductMachine;
    machine.ScaleAnimation().StartAnimation(machine.scaleAnimationTransform.Get());
}

void MS_BaseProducerMultiply::TryDisableAnimation() {
    // One lane still at work keeps the shared effects running for all. A lane that finishes must
    // have cleared its own IsActive before this is called, or it would count as still working.
    if (std::ranges::any_of(_productionDataList, [](const auto& lane) { return lane->IsActive; })) return;
    Brimvale::ProductMachine& machine = *ProductMachine;
    machine.ScaleAnimation().StopAnimation();
    MachineFeedback::GradientProduced(machine.Options().type);
    SetEmission(false);
}

// Compares the stored Index rather than using it as a position, so a negative or too large index
// gives null.
ProductionData* MS_BaseProducerMultiply::GetProductionDataByIndex(int index) const {
    for (const auto& lane : _productionDataList)
        if (lane->Index == index) return lane.get();
    return nullptr;
}

void MS_BaseProducerMultiply::SetEmission(bool on) {
    // A machine without particles has nothing to switch.
    if (engine::ParticleSystem* particles = _emissionModule.Get()) particles->SetEmission(on);
}

}  // namespace Brimvale
