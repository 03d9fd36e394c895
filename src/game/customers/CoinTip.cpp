/*
 * Counts down a landed tip coin and pays its amount to the level. The amount is set at take-off
 * and again on landing, and only landing starts the countdown and spin in Update. A tap and the
 * timeout both end in Pay, which shows the text, credits the gold and destroys the coin.
 */
#include "src/game/customers/CoinTip.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/NumberFormat.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/services/HapticManager.h"

namespace Brimvale {

void CoinTip::SetTip(float tipAmount) {
    SetExpectedTip(tipAmount);
    _isCountDownActive = true;
}

// So 0.3 becomes 1, 2.5 becomes 2 and 3.5 becomes 4.
void CoinTip::SetExpectedTip(float tipAmount) {
    // nearbyint rounds in the default mode, to nearest with halves to the even neighbour.
    _tipAmount = std::max(1.0f, std::nearbyint(tipAmount));
}

void CoinTip::Clicked() {
    if (auto* haptics = GameAssets::Scripts::HapticManager::Instance())
        haptics->HapticFeedback(GameAssets::Scripts::HapticType::Light);
    Pay();
}

void CoinTip::Update() {
    if (!_isCountDownActive) return;
    const float dt = time().DeltaTime();
    // The field itself is the running timer. Payment comes on the first frame that starts with it
    // at or below 0, one frame after it runs out.
    if (tipDissolveTime > 0.0f)
        tipDissolveTime -= dt;
    else
        Pay();
    transform().SetLocalRotation(transform().LocalRotation() * engine::Euler(rotateAmount * dt));
}

void CoinTip::Pay() {
    // A tap and the timeout may both get here; the flag is set before any gold moves, so the
    // second call does nothing.
    if (_paid) return;
    _paid = true;
    Level* level = GetComponentInParent<Level>();
    BRIMVALE_CHECK(level, "tip coin '" + gameObject().Name() + "' is not part of a level");
    LevelManager::Require().ShowFloatingText(
        {engine::Format(kTipTextFormat, _tipAmount), transform().Position(), kTipTextTime});
    level->GoldEarnedFromTip(_tipAmount);
    scene().Destroy(gameObject());
}

Brimvale::Mover& CoinTip::Mover() {
    if (!_mover) _mover = GetComponent<Brimvale::Mover>();
    BRIMVALE_CHECK(_mover, "tip coin '" + gameObject().Name() + "' has no Mover");
    return *_mover;
}

void CoinTip::Validate(engine::ValidationContext& context) const {
    if (!GetComponent<Brimvale::Mover>()) context.Error("", "a tip coin needs a Mover on its object to fly");
}

void CoinTip::Describe(engine::Fields<CoinTip>& f) {
    f("tipDissolveTime", &CoinTip::tipDissolveTime);
    f("rotateAmount", &CoinTip::rotateAmount);
}

}  // namespace Brimvale
