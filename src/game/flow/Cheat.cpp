/*
 * Polls the two keys each frame: W ends the current level through its own win path, earnings
 * included, and does nothing without a level; F goes straight to the manager.
 */
#include "src/game/flow/Cheat.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

void Cheat::Update() {
    engine::Input& input = scene().System<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::W)) {
        if (Level* level = LevelManager::Require().currentLevel.Get()) level->CheatLevelCompleted();
    }
    if (input.GetKeyDown(engine::KeyCode::F)) LevelManager::Require().LevelFailed();
}

}  // namespace Brimvale
