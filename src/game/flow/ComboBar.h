#pragma once
// ComboBar: the in-game panel's picture of a running combo — the current multiplier as
// "Combo x1.5" and a bar that empties with the combo's time left, tinted along a gradient
// (full at 1, about to lapse at 0). The panel shows it only while a combo of step 1 or more
// runs. Reads the current level's LevelComboMechanic through the LevelManager.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class LevelComboMechanic;

class ComboBar : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> text;
    engine::Gradient colorGradient;

    // The multiplier of the step just reached, with a small punch so the change is seen.
    void EnableComboBar();
    float FillAmount() const { return _fillAmount; }

    static void Describe(engine::Fields<ComboBar>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    static LevelComboMechanic& CurrentCombo();

    float _fillAmount = 0.0f;
};

}  // namespace Brimvale
