/*
 * Simulates puffs per particle system. Update ages and expires old puffs, then spawns new ones,
 * then drops emitters whose system wasn't found and whose puffs have run out. The seen flag, reset
 * and set again on each Update, lets puffs outlast their system.
 */
#include "engine/render/ParticlePuffs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

float Puff::Size() const {
    return startSize * (1.0f + 0.6f * Clamp01(age / lifetime));
}

float Puff::Alpha() const {
    const float t = Clamp01(age / lifetime);
    // Rises over the first sixth of the life while the last factor falls steadily, peaking at
    // about 0.83 of the colour's alpha.
    return color.a * std::min(t * 6.0f, 1.0f) * (1.0f - t);
}

float ParticlePuffs::NextRandom(Emitter& emitter) {
    // xorshift32: tiny and good enough for where a puff of steam goes.
    std::uint32_t x = emitter.random;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    emitter.random = x;
    // The top 24 bits fit a float exactly and map to -1 up to just below 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

ParticlePuffs::Emitter& ParticlePuffs::EmitterFor(ObjectId system) {
    for (Emitter& e : _emitters)
        if (e.system == system) return e;
    // Adding an emitter may move the others, so a returned reference must not be kept across
    // another call.
    Emitter& e = _emitters.emplace_back();
    e.system = system;
    e.random ^= system.slot * 2654435761u + system.generation;
    return e;
}

void ParticlePuffs::Update(const Scene& scene, float deltaTime) {
    for (Emitter& e : _emitters) {
        e.seen = false;
        for (Puff& p : e.puffs) {
            p.age += deltaTime;
            p.position += p.velocity * deltaTime;
        }
        std::erase_if(e.puffs, [](const Puff& p) { return p.age >= p.lifetime; });
    }
    for (ParticleSystem* system : scene.FindObjectsOfType<ParticleSystem>()) {
        Emitter& e = EmitterFor(system->Id());
        e.seen = true;
        if (!system->IsEmitting() || system->lifetime <= 0.0f) {
            e.owed = 0.0f;
            continue;
        }
        // Rate 10 over 0.25 s owes 2.5: two puffs now, half carried over.
        e.owed += std::max(system->rate, 0.0f) * deltaTime;
        const Transform& t = system->transform();
        const Vector3 up = t.Up();
        const Vector3 origin = t.Position();
        while (e.owed >= 1.0f) {
            e.owed -= 1.0f;
            // The debt is already paid here, so puffs over the cap are dropped, not saved for a
            // later burst.
            if (e.puffs.size() >= kMaxPuffsPerSystem) continue;
            const Vector3 spread(NextRandom(e), NextRandom(e), NextRandom(e));
            Puff p;
            p.position = origin + spread * system->startSize * 0.5f;
            p.velocity = up * system->startSpeed + spread * system->startSpeed * 0.25f;
            // Gives 0.6 to 1 times the system's lifetime, above zero thanks to the check above,
            // which Size and Alpha divide by.
            p.lifetime = system->lifetime * (0.8f + 0.2f * NextRandom(e));
            p.startSize = system->startSize;
            p.color = system->color;
            e.puffs.push_back(p);
        }
    }
    std::erase_if(_emitters, [](const Emitter& e) { return !e.seen && e.puffs.empty(); });
}

// The pointers lead into the emitters' vectors, so use them before the next Update.
std::vector<const Puff*> ParticlePuffs::Puffs() const {
    std::vector<const Puff*> all;
    for (const Emitter& e : _emitters)
        for (const Puff& p : e.puffs) all.push_back(&p);
    return all;
}

}  // namespace engine
