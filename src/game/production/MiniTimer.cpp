/*
 * Shows or hides a dial by switching its whole game object, and hands progress amounts unchanged
 * to its fill sprite.
 */
#include "src/game/production/MiniTimer.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

namespace Brimvale {

void MiniTimer::EnableDisable(bool flag) {
    gameObject().SetActive(flag);
}

void MiniTimer::UpdateFillImage(float amount) {
    fillImage->SetFillAmount(amount);
}

void MiniTimer::Describe(engine::Fields<MiniTimer>& f) {
    f("fillImage", &MiniTimer::fillImage);
}

}  // namespace Brimvale
