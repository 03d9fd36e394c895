/*
 * Compares the event's name with one fixed string, exactly and by case, and sends it down one of
 * two exclusive paths.
 */
#include "src/ui/AnimationEventSpawner.h"

#include "src/game/level/LevelManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/PresentPanel.h"

namespace Brimvale {

void AnimationEventSpawner::SpawnObject(std::string_view spawnName) {
    if (spawnName == kPresentBox) {
        (*LevelManager::Require().GetLevelManagerLocalCanvas().giftPanel).SpawnAndScatterUIObjects();
        return;
    }
    customEvent.Raise();
}

}  // namespace Brimvale
