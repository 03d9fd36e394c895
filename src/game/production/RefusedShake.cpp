/*
 * Swings an object around its rest position with a fading sine, and gives up as soon as the
 * position is no longer the one it last wrote.
 */
#include "src/game/production/RefusedShake.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brimvale {

RefusedShake& RefusedShake::Shake(engine::GameObject& target) {
    RefusedShake* shake = target.GetComponent<RefusedShake>();
    if (!shake) shake = &target.AddComponent<RefusedShake>();
    shake->Begin();
    return *shake;
}

void RefusedShake::Begin() {
    // Captured only when no wiggle is running; otherwise a restart in mid-swing would take the
    // displaced position as rest, and the object would drift.
    if (!_shaking) _rest = transform().LocalPosition();
    _shaking = true;
    _elapsed = 0.0f;
    _placed = transform().LocalPosition();
}

void RefusedShake::Place(engine::Vector3 localPosition) {
    transform().SetLocalPosition(localPosition);
    _placed = localPosition;
}

void RefusedShake::Update() {
    if (!_shaking) return;
    if (transform().LocalPosition() != _placed) {  // moved by someone else: theirs now
        _shaking = false;
        return;
    }
    _elapsed += time().DeltaTime();
    if (_elapsed >= kDuration) {
        Place(_rest);
        _shaking = false;
        return;
    }
    const float t = _elapsed / kDuration;
    // Three full swings, fading linearly: at t = 1/12 the sine peaks at 1 and the offset is 0.05 *
    // 11/12, about 0.046.
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(kSwings) * t);
    Place(_rest + engine::Vector3{kAmplitude * swing * (1.0f - t), 0.0f, 0.0f});
}

}  // namespace Brimvale
