/*
 * Turns taps and drops on plates and the bin into calls on the level's counter, which holds the
 * picked plate; these components keep no state and identify a plate by its slot's transform.
 */
#include "src/game/counter/PlateBin.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "src/game/counter/PlateController.h"
#include "src/game/level/Level.h"

namespace Brimvale {
namespace {

// Looked up again on every tap; a part without a level or counter fails the check, so callers get
// a valid reference.
PlateController& CounterOf(const engine::Component& part) {
    const Level* level = part.GetComponentInParent<Level>();
    PlateController* counter = level ? level->plateController.Get() : nullptr;
    BRIMVALE_CHECK(counter, "'" + part.gameObject().Name() + "' belongs to no level with a counter");
    return *counter;
}

}  // namespace

void PlateTapTarget::Tapped() {
    CounterOf(*this).PickForBin(transform());
}

void PlateTapTarget::DroppedInBin() {
    CounterOf(*this).ThrowAway(transform());
}

void PlateBin::Tapped() {
    CounterOf(*this).ThrowAwayPicked();
}

}  // namespace Brimvale
