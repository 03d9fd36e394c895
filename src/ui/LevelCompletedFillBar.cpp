/*
 * Holds its own fill value beside the image: SetFillBar jumps both to a starting point and arms
 * the growth, then Update advances them frame by frame until the value has passed the target.
 */
#include "src/ui/LevelCompletedFillBar.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void LevelCompletedFillBar::SetFillBar(float fillAmount) {
    fillBar->SetFillAmount(fillAmount);
    _fillAmount = fillAmount;
    _targetFillAmount = fillAmount + kGrowthPerWin;
    _fillActive = true;
}

void LevelCompletedFillBar::Update() {
    if (!_fillActive) return;
    // From 0.3 the target is 0.4, which takes about half a second at the default speed.
    if (_fillAmount <= _targetFillAmount) {
        _fillAmount += time().DeltaTime() * fillSpeed;
        fillBar->SetFillAmount(_fillAmount);
    } else {
        _fillActive = false;
    }
}

void LevelCompletedFillBar::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the gift progress bar", {{"/fillBar", !fillBar.IsEmpty()}});
}

void LevelCompletedFillBar::Describe(engine::Fields<LevelCompletedFillBar>& f) {
    f("fillSpeed", &LevelCompletedFillBar::fillSpeed);
    f("fillBar", &LevelCompletedFillBar::fillBar);
}

}  // namespace Brimvale
