#include "engine/audio/HapticsSystem.h"

#include <stdexcept>

#include "engine/audio/RecordingHapticsBackend.h"
#include "engine/core/Scene.h"

namespace engine {

HapticsSystem::HapticsSystem() : backend_(std::make_unique<RecordingHapticsBackend>()) {}

void HapticsSystem::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    if (!backend) throw std::invalid_argument("HapticsSystem::SetBackend: no backend");
    backend_ = std::move(backend);
}

void HapticsSystem::PreUpdate(Scene& scene) {
    backend_->Update(scene.time().UnscaledDeltaTime());
}

}  // namespace engine
