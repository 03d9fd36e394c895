#include "src/ui/LevelCompletedFillBar.h"

#include "engine/core/Time.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {

void LevelCompletedFillBar::SetFillBar(float fillAmount) {
    fillBar->SetFillAmount(fillAmount);
    fillAmount_ = fillAmount;
    targetFillAmount_ = fillAmount + kGrowthPerWin;
    fillActive_ = true;
}

void LevelCompletedFillBar::Update() {
    if (!fillActive_) return;
    if (fillAmount_ <= targetFillAmount_) {
        fillAmount_ += time().DeltaTime() * fillSpeed;
        fillBar->SetFillAmount(fillAmount_);
    } else {
        fillActive_ = false;
    }
}

void LevelCompletedFillBar::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the gift progress bar", {{"/fillBar", !fillBar.IsEmpty()}});
}

}  // namespace Brimvale
