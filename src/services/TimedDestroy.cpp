/*
 * Removes its object through one delayed call set up in Start, which reads delay just then.
 */
#include "src/services/TimedDestroy.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"

namespace Brimvale {

void TimedDestroy::Start() {
    Invoke(delay, [this] { scene().Destroy(gameObject()); });
}

void TimedDestroy::Describe(engine::Fields<TimedDestroy>& f) {
    f("delay", &TimedDestroy::delay);
}

}  // namespace Brimvale
