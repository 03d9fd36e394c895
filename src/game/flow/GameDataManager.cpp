#include "src/game/flow/GameDataManager.h"

#include "engine/core/Scene.h"

namespace Brimvale {

void GameDataManager::Awake() {
    if (GameDataManager* existing = instance_.Get(); existing && existing != this) {
        scene().Destroy(*this);  // the object stays; only this second registry goes
        return;
    }
    instance_ = this;
}

}  // namespace Brimvale
