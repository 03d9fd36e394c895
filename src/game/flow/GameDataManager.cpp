#include "src/game/flow/GameDataManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "src/game/production/MS_BaseProducerMultiply.h"

namespace Brimvale {

void GameDataManager::Awake() {
    if (GameDataManager* existing = instance_.Get(); existing && existing != this) {
        scene().Destroy(*this);  // the object stays; only this second registry goes
        return;
    }
    instance_ = this;
}

const PowerUpSO* GameDataManager::GetPowerUpById(int id) const {
    for (const PowerUpSO* definition : powerUpSos)
        if (definition && definition->id == id) return definition;
    return nullptr;
}

void GameDataManager::Validate(engine::ValidationContext& context) const {
    const auto checkList = [&](const char* name, const std::vector<const MachineStateBaseSO*>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]) context.Error(std::string("/") + name + "/" + std::to_string(i), "a state list holds no null");
    };
    checkList("dippingTopMachineStates", dippingTopMachineStates);
    checkList("normalTopMachineStates", normalTopMachineStates);
    checkList("baseMachineMultiply", baseMachineMultiply);
    for (std::size_t i = 0; i < powerUpSos.size(); ++i) {
        const std::string at = "/powerUpSos/" + std::to_string(i);
        if (!powerUpSos[i]) {
            context.Error(at, "the power-up list holds no null");
            continue;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (powerUpSos[j] && powerUpSos[j]->id == powerUpSos[i]->id)
                context.Error(at, "power-up id " + std::to_string(powerUpSos[i]->id) + " is already used by '" +
                                      powerUpSos[j]->AssetId() + "'");
    }
    // Lanes and the pancake reminders are read from entry 0 of a multi-lane machine.
    if (!baseMachineMultiply.empty() && !dynamic_cast<const MS_BaseProducerMultiply*>(baseMachineMultiply.front()))
        context.Error("/baseMachineMultiply/0", "the first state of the multi-lane list must be an MS_BaseProducerMultiply");
}

}  // namespace Brimvale
