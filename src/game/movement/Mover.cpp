#include "src/game/movement/Mover.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace Brimvale {

using engine::Vector3;

Mover& Mover::SetEndPoint(Vector3 position) {
    endPos_ = position;
    return *this;
}

Mover& Mover::SetEndAction(std::function<void()> action) {
    endAction_ = std::move(action);
    return *this;
}

Mover& Mover::SetMoveSpeed(float speed) {
    moveSpeed_ = speed;
    selectedMoveState_ = MoveState::MovingToward;
    return *this;
}

Mover& Mover::SetMoveTime(float time) {
    totalTime_ = time;
    selectedMoveState_ = MoveState::MovingLerp;
    return *this;
}

Mover& Mover::SetLookAtState(bool lookAtStart) {
    lookAtStart_ = lookAtStart;
    return *this;
}

Mover& Mover::SetRotateState(bool isRotating, engine::Transform* rotationTarget) {
    isRotating_ = isRotating;
    rotationTransform_ = rotationTarget;
    startRot_ = transform().Rotation();
    return *this;
}

Mover& Mover::SetCurveState(bool useCurve) {
    if (canUseCurve) isCurveEnabled_ = useCurve;
    return *this;
}

void Mover::StartMove() {
    if (moveState_ != MoveState::Idle) return;
    if (lookAtStart_) transform().LookAt(endPos_);
    totalTimeCurrent_ = 0.0f;
    startPos_ = transform().Position();
    moveState_ = selectedMoveState_;
}

void Mover::StopMove() {
    moveState_ = MoveState::Idle;
    endAction_ = nullptr;
    forceStop_ = true;
}

void Mover::Update() {
    if (forceStop_ || moveState_ == MoveState::Idle) return;
    const float dt = time().DeltaTime();
    if (moveState_ == MoveState::MovingLerp) StepLerp(dt);
    // An end action that starts a walk gets its first step in this same frame.
    if (moveState_ == MoveState::MovingToward && !forceStop_) StepToward(dt);
}

void Mover::StepLerp(float dt) {
    if (totalTimeCurrent_ < totalTime_) {
        totalTimeCurrent_ += dt;
        const float t = std::clamp(1.0f - (totalTime_ - totalTimeCurrent_) / totalTime_, 0.0f, 1.0f);
        transform().SetPosition(startPos_ + (endPos_ - startPos_) * t);
        if (isRotating_) {
            if (auto* target = rotationTransform_.Get())
                transform().SetRotation(engine::Nlerp(startRot_, target->Rotation(), t));
        }
        if (isCurveEnabled_) {
            if (auto* lifted = useCurveTransform.Get())
                lifted->SetLocalPosition(
                    {0.0f, curveAnimationCurve.Evaluate(totalTimeCurrent_ / totalTime_) * curvePower, 0.0f});
        }
        return;
    }
    moveState_ = MoveState::Idle;
    auto action = std::exchange(endAction_, nullptr);
    isRotating_ = false;
    isCurveEnabled_ = false;
    if (action) action();
}

void Mover::StepToward(float dt) {
    const Vector3 position = transform().Position();
    if (engine::Distance(position, endPos_) > kArrivalDistance) {
        transform().SetPosition(engine::MoveTowards(position, endPos_, moveSpeed_ * dt));
        return;
    }
    moveState_ = MoveState::Idle;
    auto action = std::exchange(endAction_, nullptr);
    if (action) action();
}

}  // namespace Brimvale
