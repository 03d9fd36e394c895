#pragma once
// HapticsBackend: what a platform supplies to vibrate the device. The game asks only for
// a few named presets; how each one feels is the backend's business (a short rumble on a
// desktop pad, the system's impact patterns on a phone). Implementations:
// RecordingHapticsBackend (headless, tests) and the SDL backend. Needs nothing.

namespace engine {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    // Plays the preset if the device can; a device without a vibrator ignores it.
    virtual void Play(HapticPreset preset) = 0;
    virtual bool IsSupported() const = 0;
    // Once per frame with the frame's delta time, before any component runs.
    virtual void Update(float /*deltaTime*/) {}
};

}  // namespace engine
