#include "src/services/SoundMuteButton.h"

#include "engine/assets/Fields.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

bool SoundMuteButton::IsOn() const {
    return SoundManager::SoundEnabled();
}

void SoundMuteButton::Flip() {
    const bool on = !SoundManager::SoundEnabled();
    // Without a sound service nothing plays that could start or stop: the switch alone changes.
    if (SoundManager* sound = SoundManager::Instance())
        sound->UpdateSound(on);
    else
        SoundManager::SetSoundEnabled(on);
}

void SoundMuteButton::Describe(engine::Fields<SoundMuteButton>& f) {
    SoundHapticSwitchButton::Describe(f);
}

}  // namespace Brimvale
