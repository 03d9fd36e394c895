#pragma once
// MS_BaseProducerMultiply: the one state of a multi-lane (pancake) machine. It keeps one
// production lane per unlocked slot, each with its own dial; a tap on the machine starts
// the lowest idle lane, lanes run side by side, and the machine pulses and emits particles
// while any lane produces. It never leaves: the machine stays in it for the whole level.
// Lanes are registered with the level's plate controller, which decides toppings and plates.

#include <memory>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/render/ParticleSystem.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class MS_BaseProducerMultiply : public MachineState<MS_BaseProducerMultiply> {
public:
    MS_BaseProducerMultiply() = default;
    // A copy is a fresh working copy: lanes belong to the state that made them.
    MS_BaseProducerMultiply(const MS_BaseProducerMultiply& other);
    MS_BaseProducerMultiply& operator=(const MS_BaseProducerMultiply&) = delete;

    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override;
    void ExitState() override {}
    void OnClickSent() override;

    // The lanes in slot order (pancake reminders read them).
    const std::vector<std::unique_ptr<ProductionData>>& ProductionDatas() const {
        return _productionDataList;
    }
    Brimvale::ProductMachine* productMachine() const;

    // One lane per unlocked slot (up to the number of slots), each with a dial over its slot.
    void CreateProductionDatas();
    void TryEnableAnimation();
    // When no lane produces any more: pulse off, OnGradientProduced, emission off.
    void TryDisableAnimation();
    ProductionData* GetProductionDataByIndex(int index) const;

    float TotalProductionTime() const { return _totalProductionTime; }

    static void Describe(engine::Fields<MS_BaseProducerMultiply>&) {}

private:
    void SetEmission(bool on);

    float _totalProductionTime = 0.0f;
    std::vector<std::unique_ptr<ProductionData>> _productionDataList;
    engine::Ref<engine::ParticleSystem> _emissionModule;
};

}  // namespace Brimvale
