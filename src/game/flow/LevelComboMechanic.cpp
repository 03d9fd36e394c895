/*
 * Counts payments that follow each other quickly and turns the count into a multiplier.
 * IncreaseComboCount refills a countdown that Update drains until the combo lapses. The getters
 * only read the count, so asking before or after the increase gives different steps.
 */
#include "src/game/level/LevelComboMechanic.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Time.h"

namespace Brimvale {

void LevelComboMechanic::IncreaseComboCount() {
    _currentComboTimer = comboTime;
    ++_currentComboCount;
    _comboState = ComboState::Active;
    // Raised on each payment, even when the flag is unchanged.
    OnComboStateChanged.Raise(_currentComboCount > 0);
}

std::pair<bool, float> LevelComboMechanic::GetComboMultiplier() const {
    // Step 0 reports 1 whatever the first list entry holds.
    if (_currentComboCount > 0) return {true, GetCurrentComboMultiplier()};
    return {false, 1.0f};
}

float LevelComboMechanic::GetCurrentComboMultiplier() const {
    // Content validation guarantees at least one multiplier; an empty list pays plainly.
    if (comboMultipliers.empty()) return 1.0f;
    const std::size_t last = comboMultipliers.size() - 1;
    // Cast unclamped, the idle count of -1 would become a huge index and pick the last multiplier.
    const std::size_t step = _currentComboCount < 0 ? 0 : static_cast<std::size_t>(_currentComboCount);
    return comboMultipliers[step < last ? step : last];
}

void LevelComboMechanic::Update() {
    if (_comboState != ComboState::Active) return;
    _currentComboTimer -= time().DeltaTime();
    if (_currentComboTimer < 0.0f) {
        // Not 0: the next payment's increment must land on step 0.
        _currentComboCount = -1;
        _comboState = ComboState::Idle;
        OnComboStateChanged.Raise(false);
    }
}

}  // namespace Brimvale

namespace Brimvale {

void LevelComboMechanic::Validate(engine::ValidationContext& context) const {
    if (comboMultipliers.empty()) context.Error("/comboMultipliers", "a combo needs at least one multiplier");
    // GetFillAmount divides by this.
    if (comboTime <= 0.0f) context.Error("/comboTime", "the combo time must be above 0 seconds");
}

void LevelComboMechanic::Describe(engine::Fields<LevelComboMechanic>& f) {
    f("comboTime", &LevelComboMechanic::comboTime);
    f("comboMultipliers", &LevelComboMechanic::comboMultipliers);
}

}  // namespace Brimvale
