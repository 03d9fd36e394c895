#pragma once
// MachineFeedback: the sound, haptic and tutorial calls the machine states make. Each
// service may be absent (a test scene, a scene still starting); a missing service plays or
// announces nothing, as an event without listeners does nothing.

#include <string_view>

#include "src/core/ProductMachineType.h"

namespace Brimvale {

class TutorialManager;

namespace MachineFeedback {

// A sound of the audio table at pitch 1.
void Sound(std::string_view name);
// The light haptic every touch of the café gives.
void LightHaptic();
// The tutorial event hub, or null when the scene has none.
TutorialManager* Tutorials();
void GradientProduced(ProductMachineType type);
void GradientStarted(ProductMachineType type);

}  // namespace MachineFeedback
}  // namespace Brimvale
