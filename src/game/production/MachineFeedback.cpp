/*
 * Each call looks its service up afresh and keeps no pointer, so a service may appear or go
 * between two calls. The haptic and tutorial calls test for null themselves, while Sound hands the
 * name straight to SoundManager.
 */
#include "src/game/production/MachineFeedback.h"

#include "src/core/TutorialEvents.h"
#include "src/services/HapticManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

void MachineFeedback::Sound(std::string_view name) {
    SoundManager::Cue(name);
}

void MachineFeedback::LightHaptic() {
    if (auto* haptics = GameAssets::Scripts::HapticManager::Instance())
        haptics->HapticFeedback(GameAssets::Scripts::HapticType::Light);
}

void MachineFeedback::GradientProduced(ProductMachineType type) {
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) tutorials->OnGradientProduced.Raise(type);
}

void MachineFeedback::GradientStarted(ProductMachineType type) {
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) tutorials->OnGradientStarted.Raise(type);
}

// Unlike the other tutorial events, which carry a type by value, this one passes the address of
// the live machine, so a listener that stores it depends on the machine's lifetime.
void MachineFeedback::ProductMachineClick(ProductMachine& machine) {
    if (TutorialEvents* tutorials = TutorialEvents::Instance())
        tutorials->OnProductMachineClick.Raise(&machine);
}

void MachineFeedback::ProductOrderClicked(ProductMachineType type) {
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) tutorials->OnProductOrderClicked.Raise(type);
}

void MachineFeedback::ProductOrderSent(ProductMachineType type) {
    if (TutorialEvents* tutorials = TutorialEvents::Instance()) tutorials->OnProductOrderSent.Raise(type);
}

}  // namespace Brimvale
