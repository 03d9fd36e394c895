#pragma once
// LevelComboMechanic: quick service pays more. Every paid customer restarts the combo
// timer; while it runs each further payment is one step higher and multiplied by that
// step's multiplier (the last multiplier serves every higher step). The first payment
// after a lapse is step 0 and is paid as it is.

#include <utility>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Brimvale {

class LevelComboMechanic : public engine::Component {
public:
    enum class ComboState : int { Idle = 0, Active = 1 };

    // True when a payment reaches step 1 or more; false when one starts a new combo at
    // step 0, and when the combo lapses.
    engine::OwnedEvent<LevelComboMechanic, bool> OnComboStateChanged;

    float comboTime = 50.0f;
    std::vector<float> comboMultipliers;

    void IncreaseComboCount();
    // (active, multiplier): active from step 1 on; (false, 1) otherwise.
    std::pair<bool, float> GetComboMultiplier() const;
    float GetCurrentComboMultiplier() const;
    float GetFillAmount() const { return _currentComboTimer / comboTime; }
    float CurrentComboTimer() const { return _currentComboTimer; }
    int CurrentComboCount() const { return _currentComboCount; }
    ComboState State() const { return _comboState; }

    static void Describe(engine::Fields<LevelComboMechanic>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    ComboState _comboState = ComboState::Idle;
    float _currentComboTimer = 0.0f;
    int _currentComboCount = -1;
};

}  // namespace Brimvale
