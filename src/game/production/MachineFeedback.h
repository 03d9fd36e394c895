#pragma once
// MachineFeedback: the sound, haptic and tutorial calls the machines, their states and their
// tap targets make. It is the one place that raises the tutorial hub's machine events. Each
// service may be absent (a test scene, a scene still starting); a missing service plays or
// announces nothing, as an event without listeners does nothing.

#include <string_view>

#include "src/core/ProductMachineType.h"

namespace Brimvale {

class ProductMachine;

class MachineFeedback {
public:
    MachineFeedback() = delete;

    // A sound of the audio table at pitch 1.
    static void Sound(std::string_view name);
    // The light haptic every touch of the café gives.
    static void LightHaptic();

    // The tutorial hub's events of the same names.
    static void GradientProduced(ProductMachineType type);
    static void GradientStarted(ProductMachineType type);
    static void ProductMachineClick(ProductMachine& machine);
    static void ProductOrderClicked(ProductMachineType type);
    static void ProductOrderSent(ProductMachineType type);
};

}  // namespace Brimvale
