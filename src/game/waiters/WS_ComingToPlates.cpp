#include "src/game/waiters/WS_ComingToPlates.h"

#include "engine/core/Check.h"
#include "src/game/counter/PlateController.h"
#include "src/game/waiters/Waiter.h"

namespace Brimvale {

namespace {
// Waiters take plates from the far side of the counter.
constexpr float kInFrontOfSlot = 1.3f;
}  // namespace

void WS_ComingToPlates::SetWaiter(Brimvale::Waiter& waiter) {
    Waiter = waiter;
    TreskSlot* slot = waiter.LevelPlateController().GetSlotByPlate(waiter.selectedPlate);
    // Only a plate of this level's counter can have been claimed.
    BRIMVALE_CHECK(slot, "waiter '" + waiter.gameObject().Name() + "' claimed a plate off the counter");
    slot->isWaiterComing = true;
    const engine::Vector3 slotPosition = slot->slotPos->Position();
    waiter.WalkTo({slotPosition.x, 0.0f, slotPosition.z + kInFrontOfSlot}, [this] { Exit(); });
    waiter.Animator->Play(Brimvale::Waiter::WALK_ANIM_NAME);
}

void WS_ComingToPlates::Exit() {
    Waiter->SkipNextState();
}

}  // namespace Brimvale
