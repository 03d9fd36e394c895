/*
 * Draws the running combo: EnableComboBar writes the multiplier and punches the label, while
 * Update refills and recolours the bar from the time left. Both fetch the current level's combo
 * counter afresh through LevelManager, so a level must be current whenever they run.
 */
#include "src/game/flow/ComboBar.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/math/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

LevelComboMechanic& ComboBar::CurrentCombo() {
    return (*LevelManager::Require().currentLevel).GetLevelComboMechanic();
}

void ComboBar::EnableComboBar() {
    engine::Text& label = *text;
    label.SetText(engine::Format("Combo x{0}", CurrentCombo().GetCurrentComboMultiplier()));
    // A punch still running would make the next one swing around a stretched scale.
    engine::tween::KillTweensOf(label.transform(), true);
    engine::tween::DOPunchScale(label.transform(), {0.25f, 0.25f, 0.0f}, 0.3f, 8, 0.6f);
}

void ComboBar::Update() {
    const LevelComboMechanic& combo = CurrentCombo();
    // The share of the combo's time still left: 1.5 s of a 3 s comboTime gives 0.5, which serves
    // both as the fill and as the position on the gradient.
    _fillAmount = combo.CurrentComboTimer() / combo.comboTime;
    engine::Image& fill = *fillImage;
    fill.SetFillAmount(_fillAmount);
    fill.SetColor(colorGradient.Evaluate(_fillAmount));
}

void ComboBar::Validate(engine::ValidationContext& context) const {
    if (!fillImage) context.Error("/fillImage", "the combo bar needs its fill image");
    if (!text) context.Error("/text", "the combo bar needs its text");
}

void ComboBar::Describe(engine::Fields<ComboBar>& f) {
    f("fillImage", &ComboBar::fillImage);
    f("text", &ComboBar::text);
    f("colorGradient", &ComboBar::colorGradient);
}

}  // namespace Brimvale
