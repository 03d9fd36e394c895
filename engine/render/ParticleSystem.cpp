#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

bool ParticleSystem::IsEmitting() const {
    return _playing && _emission && IsActiveAndEnabled();
}

}  // namespace engine
