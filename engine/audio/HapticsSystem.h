#pragma once
// HapticsSystem: the scene's vibration, reached as scene.System<HapticsSystem>(). Holds the
// platform's HapticsBackend (a RecordingHapticsBackend until the platform sets its own) and
// runs its clock once per frame, like the AudioSystem does for sound. Whether the player
// has switched haptics off is the game's decision, made before it calls Play. Needs the
// scene core and HapticsBackend.

#include <memory>

#include "engine/audio/HapticsBackend.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class HapticsSystem : public SceneSystem {
public:
    HapticsSystem();

    // Throws std::invalid_argument for a null backend.
    void SetBackend(std::unique_ptr<HapticsBackend> backend);
    HapticsBackend& Backend() const { return *_backend; }

    void Play(HapticPreset preset) { _backend->Play(preset); }
    bool IsSupported() const { return _backend->IsSupported(); }

    void PreUpdate(Scene& scene) override;

private:
    std::unique_ptr<HapticsBackend> _backend;
};

}  // namespace engine
