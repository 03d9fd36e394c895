#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && emission_ && IsActiveAndEnabled();
}

}  // namespace engine
