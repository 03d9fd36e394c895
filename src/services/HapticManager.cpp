/*
 * Plays a vibration only if the saved switch allows it, after translating the game's type into an
 * engine preset. HapticEnabled and UpdateHaptic meet only through the same save key.
 */
#include "src/services/HapticManager.h"

#include "engine/audio/HapticsSystem.h"
#include "engine/store/CachedPref.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"

namespace GameAssets::Scripts {

bool HapticManager::HapticEnabled() {
    // Asked on every tap: read from the save only when the save has changed.
    static engine::CachedPref status(std::string(Brimvale::SaveKeys::HapticStatus), 1);
    // Only a stored 1 means on; any other number, such as 2, reads as off.
    return status.Get() == 1;
}

void HapticManager::UpdateHaptic(bool b) {
    engine::PlayerPrefs::SetInt(Brimvale::SaveKeys::HapticStatus, b ? 1 : 0);
}

namespace {

engine::HapticPreset PresetFor(HapticType type) {
    switch (type) {
        case HapticType::Medium:
            return engine::HapticPreset::MediumImpact;
        case HapticType::Heavy:
            return engine::HapticPreset::HeavyImpact;
        case HapticType::Success:
            return engine::HapticPreset::Success;
        case HapticType::Failure:
            return engine::HapticPreset::Failure;
        case HapticType::Light:
            break;
    }
    // Light leaves the switch and lands here, as does a value outside the enumeration, such as 7.
    // Without a default label, compilers can warn when a new type has no case.
    return engine::HapticPreset::LightImpact;
}

}  // namespace

void HapticManager::HapticFeedback(HapticType type) {
    if (!HapticEnabled()) return;
    scene().System<engine::HapticsSystem>().Play(PresetFor(type));
}

}  // namespace GameAssets::Scripts
