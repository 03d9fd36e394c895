#pragma once
// HapticManager: the haptics service, a scene singleton. It plays the device preset of a
// HapticType through the scene's HapticsSystem, unless the player has switched haptics off.
// The switch lives in the save ("HapticStatus", 1 = on, default on), so it is static and
// outlives any one manager. Needs SceneSingleton, HapticsSystem and PlayerPrefs.

#include "src/core/SceneSingleton.h"
#include "src/services/HapticType.h"

namespace GameAssets::Scripts {

class HapticManager : public Brimvale::SceneSingleton<HapticManager> {
public:
    static bool HapticEnabled();
    // Stores the switch.
    static void UpdateHaptic(bool b);

    // Light, Medium and Heavy are impacts; a value outside the enumeration plays Light.
    void HapticFeedback(HapticType type);
};

}  // namespace GameAssets::Scripts
