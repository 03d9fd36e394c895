#pragma once
// SoundMuteButton: the settings popup's sound switch (music and effects together). Flipping
// it goes through the sound service, so switching off silences everything at once and
// switching on starts "BackgroundMusic". Everything else is SoundHapticSwitchButton's.

#include "engine/assets/FieldsFwd.h"
#include "src/services/SoundHapticSwitchButton.h"

namespace Brimvale {

class SoundMuteButton : public SoundHapticSwitchButton {
public:
    static void Describe(engine::Fields<SoundMuteButton>& f);

protected:
    bool IsOn() const override;
    void Flip() override;
};

}  // namespace Brimvale
