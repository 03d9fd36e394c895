#pragma once
// ParticlePuffs: the renderer's cheap stand-in for particle effects. While a ParticleSystem
// emits, it sends up soft puffs from its object along the object's +Y at the system's
// rate, speed, size and colour; each puff grows a little and fades over its lifetime.
// Puffs already out live on after the system stops, and a system's puffs are forgotten
// once it is gone and they have faded. At most kMaxPuffsPerSystem per system, so a busy
// scene stays cheap to draw. Uses its own random numbers, never the scene's, so drawing
// can't change a seeded run. Needs the scene and ParticleSystem.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Scene;

struct Puff {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.1f;
    Color color{1.0f};

    // Grows to 1.6× its start size and fades in quickly, out slowly.
    float Size() const;
    float Alpha() const;
};

class ParticlePuffs {
public:
    static constexpr std::size_t kMaxPuffsPerSystem = 24;

    // Advances every puff by deltaTime and emits new ones from the systems emitting now.
    void Update(const Scene& scene, float deltaTime);
    std::vector<const Puff*> Puffs() const;
    std::size_t SystemCount() const { return _emitters.size(); }

private:
    struct Emitter {
        ObjectId system;
        float owed = 0.0f;  // fraction of a puff carried to the next frame
        std::uint32_t random = 0x9E3779B9u;
        std::vector<Puff> puffs;
        bool seen = false;
    };

    static float NextRandom(Emitter& emitter);  // -1..1
    Emitter& EmitterFor(ObjectId system);

    std::vector<Emitter> _emitters;
};

}  // namespace engine
