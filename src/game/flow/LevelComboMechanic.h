#pragma once
// LevelComboMechanic: quick service pays more. Every paid customer restarts the combo
// timer; while it runs each further payment is one step higher and multiplied by that
// step's multiplier (the last multiplier serves every higher step). The first payment
// after a lapse is step 0 and is paid as it is.

#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Brimvale {

class LevelComboMechanic : public engine::Component {
public:
    enum class ComboState : int { Idle = 0, Active = 1 };

    // True when a payment reaches step 1 or more; false when one starts a new combo at
    // step 0, and when the combo lapses.
    engine::Event<bool> OnComboStateChanged;

    float comboTime = 50.0f;
    std::vector<float> comboMultipliers;

    void IncreaseComboCount();
    // (active, multiplier): active from step 1 on; (false, 1) otherwise.
    std::pair<bool, float> GetComboMultiplier() const;
    float GetCurrentComboMultiplier() const;
    float GetFillAmount() const { return currentComboTimer_ / comboTime; }
    float CurrentComboTimer() const { return currentComboTimer_; }
    int CurrentComboCount() const { return currentComboCount_; }
    ComboState State() const { return comboState_; }

    static void Describe(engine::Fields<LevelComboMechanic>& f) {
        f("comboTime", &LevelComboMechanic::comboTime);
        f("comboMultipliers", &LevelComboMechanic::comboMultipliers);
    }
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    ComboState comboState_ = ComboState::Idle;
    float currentComboTimer_ = 0.0f;
    int currentComboCount_ = -1;
};

}  // namespace Brimvale
