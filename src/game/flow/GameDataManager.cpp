/*
 * Holds the scene's shared lists and templates, claims the single instance on Awake, and looks up
 * power-ups by id. Validate checks the lists against themselves and against the levels found under
 * the same root, so that lookups by id, by stage or by first entry find what they need at run
 * time.
 */
#include "src/game/level/GameDataManager.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MachineStateBaseSO.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/upgrades/PowerUpSO.h"

namespace Brimvale {

void GameDataManager::Awake() {
    if (GameDataManager* existing = _instance.Get(); existing && existing != this) {
        scene().Destroy(*this);  // the object stays; only this second registry goes
        return;
    }
    // Reached only when no other registry holds the place, so a later one never replaces the
    // first.
    _instance = this;
}

// Walks the list in order, skipping nulls, and gives null when no entry has the id. The first
// match wins, so a repeated id would hide the later power-up; Validate reports that case.
const PowerUpSO* GameDataManager::GetPowerUpById(int id) const {
    for (const PowerUpSO* definition : powerUpSos)
        if (definition && definition->id == id) return definition;
    return nullptr;
}

void GameDataManager::Validate(engine::ValidationContext& context) const {
    // Reports each null at its own path, such as /normalTopMachineStates/2 for the third entry.
    const auto checkList = [&](const char* name, const std::vector<const MachineStateBaseSO*>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i])
                context.Error(std::string("/") + name + "/" + std::to_string(i),
                              "a state list holds no null");
    };
    checkList("dippingTopMachineStates", dippingTopMachineStates);
    checkList("normalTopMachineStates", normalTopMachineStates);
    checkList("baseMachineMultiply", baseMachineMultiply);
    for (std::size_t i = 0; i < powerUpSos.size(); ++i) {
        const std::string at = "/powerUpSos/" + std::to_string(i);
        if (!powerUpSos[i]) {
            context.Error(at, "the power-up list holds no null");
            // A null entry has no id to compare, so the duplicate check below must not see it.
            continue;
        }
        // Looks only at earlier entries, so a clash is reported at the later one. Three power-ups
        // sharing an id give three errors: one at index 1 and two at index 2.
        for (std::size_t j = 0; j < i; ++j)
            if (powerUpSos[j] && powerUpSos[j]->id == powerUpSos[i]->id)
                context.Error(at, "power-up id " + std::to_string(powerUpSos[i]->id) +
                                      " is already used by '" + powerUpSos[j]->AssetId() + "'");
    }
    // Every stage a level plays in needs its picture on every piece.
    if (const LevelManager* manager =
            transform().Root().gameObject().GetComponentInChildren<LevelManager>(true))
        for (std::size_t k = 0; k < manager->levels.size(); ++k)
            for (std::size_t i = 0; manager->levels[k] && i < powerUpSos.size(); ++i) {
                // Pictures are indexed by stage, so a level in stage 2 needs at least three on
                // each power-up. The same gap is reported once for every level that plays in the
                // stage, with levels counted from 1 in the message. Without a LevelManager under
                // the root none of this is checked.
                const int stage = manager->levels[k]->levelOptions.stageIndex;
                if (powerUpSos[i] &&
                    (stage < 0 || static_cast<std::size_t>(stage) >= powerUpSos[i]->icon.size()))
                    context.Error("/powerUpSos/" + std::to_string(i),
                                  "'" + powerUpSos[i]->AssetId() + "' has no picture for stage " +
                                      std::to_string(stage) + ", which level " + std::to_string(k + 1) +
                                      " plays in");
            }
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        const std::string at = "/decorations/" + std::to_string(i);
        if (!decorations[i]) context.Error(at, "the decoration list holds no null");
        // The loop condition tests the entry first, so a null one, already reported above, is
        // never dereferenced. Entries are compared by pointer: the same asset twice is an error.
        for (std::size_t j = 0; decorations[i] && j < i; ++j)
            if (decorations[j] == decorations[i])
                context.Error(at, "'" + decorations[i]->AssetId() + "' is listed twice");
    }
    // Lanes and the pancake reminders are read from entry 0 of a multi-lane machine.
    if (!baseMachineMultiply.empty() &&
        !dynamic_cast<const MS_BaseProducerMultiply*>(baseMachineMultiply.front()))
        context.Error("/baseMachineMultiply/0",
                      "the first state of the multi-lane list must be an MS_BaseProducerMultiply");
}

void GameDataManager::Describe(engine::Fields<GameDataManager>& f) {
    using G = GameDataManager;
    f("dippingTopMachineStates", &G::dippingTopMachineStates);
    f("normalTopMachineStates", &G::normalTopMachineStates);
    f("baseMachineMultiply", &G::baseMachineMultiply);
    f("mergeParticle", &G::mergeParticle);
    f("lockedImage", &G::lockedImage);
    f("tipGameObject", &G::tipGameObject);
    f("uiCoin", &G::uiCoin);
    f("miniTimer", &G::miniTimer);
    f("powerUpSos", &G::powerUpSos);
    f("decorations", &G::decorations);
}

}  // namespace Brimvale
