/*
 * Keeps a backend in place from construction on: the recorder comes first and SetBackend rejects
 * null before replacing it, so calls through the pointer need no check.
 */
#include "engine/audio/HapticsSystem.h"

#include <stdexcept>

#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/core/Scene.h"

namespace engine {

HapticsSystem::HapticsSystem() : _backend(std::make_unique<RecordingHapticsBackend>()) {}

void HapticsSystem::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    if (!backend) throw std::invalid_argument("HapticsSystem::SetBackend: no backend");
    _backend = std::move(backend);
}

void HapticsSystem::PreUpdate(Scene& scene) {
    _backend->Update(scene.time().UnscaledDeltaTime());
}

}  // namespace engine
