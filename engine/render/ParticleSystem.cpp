/*
 * Describes the emitter's fields, starts it on Awake if asked, and combines its switches into one
 * answer.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Fields.h"

namespace engine {

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    f("color", &ParticleSystem::color);
    f("rate", &ParticleSystem::rate);
    f("lifetime", &ParticleSystem::lifetime);
    f("startSpeed", &ParticleSystem::startSpeed);
    f("startSize", &ParticleSystem::startSize);
    f("playOnAwake", &ParticleSystem::playOnAwake);
    f("emissionEnabled", &ParticleSystem::EmissionEnabled, &ParticleSystem::SetEmission);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

bool ParticleSystem::IsEmitting() const {
    // Disabling the component leaves _playing set, so emission resumes once it is enabled again.
    return _playing && _emission && IsActiveAndEnabled();
}

}  // namespace engine
