/*
 * Ties the shared switch button to the haptics setting: IsOn reads it from HapticManager, and Flip
 * hands the opposite value to UpdateHaptic.
 */
#include "src/services/VibrationButton.h"

#include "engine/assets/Fields.h"
#include "src/services/HapticManager.h"

namespace Brimvale {

using GameAssets::Scripts::HapticManager;

bool VibrationButton::IsOn() const {
    return HapticManager::HapticEnabled();
}

void VibrationButton::Flip() {
    HapticManager::UpdateHaptic(!HapticManager::HapticEnabled());
}

void VibrationButton::Describe(engine::Fields<VibrationButton>& f) {
    SoundHapticSwitchButton::Describe(f);
}

}  // namespace Brimvale
