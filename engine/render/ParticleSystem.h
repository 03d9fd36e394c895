#pragma once
// ParticleSystem: a simple emitter (steam over a machine, sparks of a merge) whose state
// the game switches and the renderer reads. Playing is the system running; emission is
// whether it makes new particles while it runs, switched on and off by the game.
// Plain data: the renderer simulates and draws the particles.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class ParticleSystem : public Component {
public:
    Color color = Rgba(1.0f, 1.0f, 1.0f);
    float rate = 10.0f;       // particles per second while emitting
    float lifetime = 1.0f;    // seconds each particle lives
    float startSpeed = 1.0f;  // world units per second, along the object's +Y
    float startSize = 0.1f;   // world units across
    bool playOnAwake = true;

    void Play() { _playing = true; }
    // Stops making particles; those already out live on in the renderer.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    void SetEmission(bool enabled) { _emission = enabled; }
    bool EmissionEnabled() const { return _emission; }
    // New particles appear only while playing, with emission on, on an active object.
    bool IsEmitting() const;

    // Whether it is playing is not authored: playOnAwake decides that.
    static void Describe(Fields<ParticleSystem>& f);

protected:
    void Awake() override;

private:
    bool _playing = false;
    bool _emission = true;
};

}  // namespace engine
