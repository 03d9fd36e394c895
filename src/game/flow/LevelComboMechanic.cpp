#include "src/game/flow/LevelComboMechanic.h"

#include "engine/assets/ValidationContext.h"
#include "engine/core/Time.h"

namespace Brimvale {

void LevelComboMechanic::IncreaseComboCount() {
    currentComboTimer_ = comboTime;
    ++currentComboCount_;
    comboState_ = ComboState::Active;
    OnComboStateChanged.Raise(currentComboCount_ > 0);
}

std::pair<bool, float> LevelComboMechanic::GetComboMultiplier() const {
    if (currentComboCount_ > 0) return {true, GetCurrentComboMultiplier()};
    return {false, 1.0f};
}

float LevelComboMechanic::GetCurrentComboMultiplier() const {
    // Content validation guarantees at least one multiplier; an empty list pays plainly.
    if (comboMultipliers.empty()) return 1.0f;
    const std::size_t last = comboMultipliers.size() - 1;
    const std::size_t step = currentComboCount_ < 0 ? 0 : static_cast<std::size_t>(currentComboCount_);
    return comboMultipliers[step < last ? step : last];
}

void LevelComboMechanic::Update() {
    if (comboState_ != ComboState::Active) return;
    currentComboTimer_ -= time().DeltaTime();
    if (currentComboTimer_ < 0.0f) {
        currentComboCount_ = -1;
        comboState_ = ComboState::Idle;
        OnComboStateChanged.Raise(false);
    }
}

}  // namespace Brimvale

namespace Brimvale {

void LevelComboMechanic::Validate(engine::ValidationContext& context) const {
    if (comboMultipliers.empty()) context.Error("/comboMultipliers", "a combo needs at least one multiplier");
    if (comboTime <= 0.0f) context.Error("/comboTime", "the combo time must be above 0 seconds");
}

}  // namespace Brimvale
