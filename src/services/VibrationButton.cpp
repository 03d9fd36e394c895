#include "src/services/VibrationButton.h"

#include "src/services/HapticManager.h"

namespace Brimvale {

using GameAssets::Scripts::HapticManager;

bool VibrationButton::IsOn() const {
    return HapticManager::HapticEnabled();
}

void VibrationButton::Flip() {
    HapticManager::UpdateHaptic(!HapticManager::HapticEnabled());
}

}  // namespace Brimvale
