/*
 * Tutorials are skipped when the scene has no TutorialManager, whereas the LevelManager is
 * required.
 */
#include "src/boot/GameManager.h"

#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {

void GameManager::Start() {
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->InitManager();
    LevelManager::Require().InitManager();
}

}  // namespace Brimvale
