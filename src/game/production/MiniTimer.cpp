/*
 * Both fill calls tint the sprite before setting the amount, so one dial can switch between
 * cooking and warning from one call to the next.
 */
#include "src/game/production/MiniTimer.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimvale {

void MiniTimer::EnableDisable(bool flag) {
    gameObject().SetActive(flag);
}

void MiniTimer::UpdateFillImage(float amount) {
    Tint(false);
    fillImage->SetFillAmount(amount);
}

void MiniTimer::UpdateWarning(float amount) {
    Tint(true);
    fillImage->SetFillAmount(amount);
}

void MiniTimer::Tint(bool warning) {
    auto* sprite = fillImage->GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;  // a dial without a picture has nothing to tint
    // The colour must be read before the first overwrite; read later, it could be warningColor,
    // and the dial would never return to its own colour.
    if (!_colourKept) {
        _fillColour = sprite->color;
        _colourKept = true;
    }
    sprite->color = warning ? warningColor : _fillColour;
}

void MiniTimer::Describe(engine::Fields<MiniTimer>& f) {
    f("fillImage", &MiniTimer::fillImage);
    f("warningColor", &MiniTimer::warningColor);
}

}  // namespace Brimvale
