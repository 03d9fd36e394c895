#pragma once
// VibrationButton: the settings popup's haptics switch. Everything but the switch it reads
// and flips is SoundHapticSwitchButton's.

#include "engine/assets/FieldsFwd.h"
#include "src/services/SoundHapticSwitchButton.h"

namespace Brimvale {

class VibrationButton : public SoundHapticSwitchButton {
public:
    static void Describe(engine::Fields<VibrationButton>& f);

protected:
    bool IsOn() const override;
    void Flip() override;
};

}  // namespace Brimvale
