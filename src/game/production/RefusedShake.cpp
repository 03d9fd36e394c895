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
    if (!shaking_) rest_ = transform().LocalPosition();
    shaking_ = true;
    elapsed_ = 0.0f;
    placed_ = transform().LocalPosition();
}

void RefusedShake::Place(engine::Vector3 localPosition) {
    transform().SetLocalPosition(localPosition);
    placed_ = localPosition;
}

void RefusedShake::Update() {
    if (!shaking_) return;
    if (transform().LocalPosition() != placed_) {  // moved by someone else: theirs now
        shaking_ = false;
        return;
    }
    elapsed_ += time().DeltaTime();
    if (elapsed_ >= kDuration) {
        Place(rest_);
        shaking_ = false;
        return;
    }
    const float t = elapsed_ / kDuration;
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(kSwings) * t);
    Place(rest_ + engine::Vector3{kAmplitude * swing * (1.0f - t), 0.0f, 0.0f});
}

}  // namespace Brimvale
