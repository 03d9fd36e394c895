/*
 * Claims the shared instance on Awake; once that hub is gone, the next one to awake takes over.
 */
#include "src/core/TutorialEvents.h"

#include "engine/core/Scene.h"

namespace Brimvale {

void TutorialEvents::Awake() {
    if (TutorialEvents* existing = _instance.Get(); existing && existing != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

}  // namespace Brimvale
