#include "src/game/production/MachineFeedback.h"

#include "src/game/tutorials/TutorialManager.h"
#include "src/services/HapticManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale::MachineFeedback {

void Sound(std::string_view name) {
    SoundManager::Cue(name);
}

void LightHaptic() {
    if (auto* haptics = GameAssets::Scripts::HapticManager::Instance())
        haptics->HapticFeedback(GameAssets::Scripts::HapticType::Light);
}

TutorialManager* Tutorials() {
    return TutorialManager::Instance();
}

void GradientProduced(ProductMachineType type) {
    if (TutorialManager* tutorials = Tutorials()) tutorials->OnGradientProduced.Raise(type);
}

void GradientStarted(ProductMachineType type) {
    if (TutorialManager* tutorials = Tutorials()) tutorials->OnGradientStarted.Raise(type);
}

}  // namespace Brimvale::MachineFeedback
