/*
 * Polls the level manager each frame and switches the room objects only when the stage number
 * differs from the last one handled.
 */
#include "src/game/flow/StageScenery.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

void StageScenery::Update() {
    const LevelManager* manager = LevelManager::Instance();
    // Returning here leaves _shown as it was, so a later frame tries again.
    if (!manager || stages.empty()) return;
    int stage = manager->CurrentLevelStageIndex();
    if (stage == _shown) return;
    if (stage < 0 || static_cast<std::size_t>(stage) >= stages.size()) {
        engine::Log::Error("the café has no room for stage " + std::to_string(stage) +
                           "; the first room shows");
        stage = 0;
    }
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (engine::GameObject* room = stages[i].Get()) room->SetActive(static_cast<int>(i) == stage);
    // Keeps the stage asked for, not the fallback: with 3 rooms and stage 5, room 0 shows and
    // _shown becomes 5, so the error is logged once and not every frame.
    _shown = manager->CurrentLevelStageIndex();
}

void StageScenery::Validate(engine::ValidationContext& context) const {
    if (stages.empty()) context.Error("/stages", "the café needs a room for at least the first stage");
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (!stages[i]) context.Error("/stages/" + std::to_string(i), "a stage needs its room");
}

void StageScenery::Describe(engine::Fields<StageScenery>& f) {
    f("stages", &StageScenery::stages);
}

}  // namespace Brimvale
