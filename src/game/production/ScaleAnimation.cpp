/*
 * Pulses a target's scale with a small state machine stepped once per frame. StartAnimation
 * records the target and the scales to blend between, then Update alternates Increase and Decrease
 * until StopAnimation switches to FixingScale, which ends in Idle. All phases share _currentTime
 * as their progress: it runs up to 1 while pulsing and back down to 0 while settling.
 */
#include "src/game/production/ScaleAnimation.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtx/norm.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace Brimvale {

namespace {

// The large end of the pulse, relative to the scale it starts from.
constexpr engine::Vector3 kPulse{1.1f, 1.05f, 1.1f};

engine::Vector3 LerpClamped(engine::Vector3 from, engine::Vector3 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void ScaleAnimation::StartAnimation(engine::Transform* target) {
    // A start during a running pulse is ignored, even with another target, so repeated calls do
    // not restart it or compound the enlarged scale.
    if (_animState == AnimState::Increase || _animState == AnimState::Decrease) return;
    if (!target)
        throw std::invalid_argument("ScaleAnimation on '" + gameObject().Name() + "' was given no target");
    _target = target;
    // The rest scale is captured once, at the first start.
    if (glm::length2(_startScale) < 1e-10f) _startScale = target->LocalScale();
    _currentScale = target->LocalScale();
    _animState = AnimState::Increase;
    // Multiplied per axis: a scale of (2, 2, 2) aims for (2.2, 2.1, 2.2).
    _targetScale = _currentScale * kPulse;
}

void ScaleAnimation::StopAnimation() {
    if (_target) _currentScale = _target->LocalScale();
    _animState = AnimState::FixingScale;
}

void ScaleAnimation::Update() {
    engine::Transform* target = _target.Get();
    if (!target) return;  // never started
    const float step = time().DeltaTime() * _animSpeed;
    switch (_animState) {
        case AnimState::Idle:
            return;
        case AnimState::Increase:
            if (_currentTime < 1.0f) {
                _currentTime += step;
                // Progress may pass 1 in the last step; the clamp makes the phase end exactly on
                // its target, and the next frame only switches state.
                target->SetLocalScale(LerpClamped(_currentScale, _targetScale, _currentTime));
            } else {
                _currentTime = 0.0f;
                _animState = AnimState::Decrease;
            }
            return;
        case AnimState::Decrease:
            if (_currentTime < 1.0f) {
                _currentTime += step;
                target->SetLocalScale(LerpClamped(_targetScale, _startScale, _currentTime));
            } else {
                _currentTime = 0.0f;
                _animState = AnimState::Increase;
            }
            return;
        case AnimState::FixingScale:
            if (_currentTime > 0.0f) {
                _currentTime -= step;
                // Progress is inverted because time runs down here; a final value below zero is
                // clamped to the exact rest scale.
                target->SetLocalScale(LerpClamped(_currentScale, _startScale, 1.0f - _currentTime));
            } else {
                _currentTime = 0.0f;
                _animState = AnimState::Idle;
            }
            return;
    }
}

void ScaleAnimation::Describe(engine::Fields<ScaleAnimation>& f) {
    f("_animSpeed", &ScaleAnimation::_animSpeed);
}

}  // namespace Brimvale
