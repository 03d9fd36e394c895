#include "src/game/tutorials/TutorialManager.h"

#include "engine/core/Scene.h"

namespace Brimvale {

void TutorialManager::Awake() {
    if (TutorialManager* existing = instance_.Get(); existing && existing != this) {
        scene().Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void TutorialManager::InitManager() {}

}  // namespace Brimvale
