/*
 * Switches a machine's dial on and off as a whole object and passes the fill amount on to
 * fillTimer.
 */
#include "src/game/production/TimerController.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

// The fill amount is left as it was, so it has to be set through SetTimerFillAmount. fillTimer
// must be assigned, while its SpriteRenderer may be absent.
void TimerController::EnableTimer() {
    gameObject().SetActive(true);
    transform().SetRotation(engine::Euler(kFacingEuler));
    fillTimer->SetEnabled(true);
    if (auto* sprite = fillTimer->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

void TimerController::DisableTimer() {
    gameObject().SetActive(false);
}

void TimerController::SetTimerFillAmount(float amount) {
    fillTimer->SetFillAmount(amount);
}

void TimerController::Describe(engine::Fields<TimerController>& f) {
    f("fillTimer", &TimerController::fillTimer);
}

}  // namespace Brimvale
