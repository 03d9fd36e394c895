#include "src/services/TimedDestroy.h"

#include "engine/core/Scene.h"

namespace Brimvale {

void TimedDestroy::Start() {
    Invoke(delay, [this] { scene().Destroy(gameObject()); });
}

}  // namespace Brimvale
