/*
 * Carries an object to an end point, one step per frame. SetMoveTime or SetMoveSpeed selects the
 * mode, and StartMove makes it the running one, so one of them must have been called first. Update
 * then steps the move until it ends, where the mover turns idle before running its end action, so
 * that the action can configure and start the next move.
 */
#include "src/game/movement/Mover.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace Brimvale {

using engine::Vector3;

Mover& Mover::SetEndPoint(Vector3 position) {
    _endPos = position;
    return *this;
}

Mover& Mover::SetEndAction(std::function<void()> action) {
    _endAction = std::move(action);
    return *this;
}

Mover& Mover::SetMoveSpeed(float speed) {
    _moveSpeed = speed;
    // Only selects the mode for the next StartMove; a timed move already running stays timed.
    _selectedMoveState = MoveState::MovingToward;
    return *this;
}

Mover& Mover::SetMoveTime(float time) {
    _totalTime = time;
    _selectedMoveState = MoveState::MovingLerp;
    return *this;
}

Mover& Mover::SetLookAtState(bool lookAtStart) {
    _lookAtStart = lookAtStart;
    return *this;
}

Mover& Mover::SetRotateState(bool isRotating, engine::Transform* rotationTarget) {
    _isRotating = isRotating;
    _rotationTransform = rotationTarget;
    // Taken here rather than in StartMove, so a LookAt made there does not change the rotation the
    // blend starts from.
    _startRot = transform().Rotation();
    return *this;
}

Mover& Mover::SetCurveState(bool useCurve) {
    if (canUseCurve) _isCurveEnabled = useCurve;
    return *this;
}

void Mover::StartMove() {
    // A start during a running move is ignored, so its start point and elapsed time are kept.
    if (_moveState != MoveState::Idle) return;
    if (_lookAtStart) transform().LookAt(_endPos);
    _totalTimeCurrent = 0.0f;
    _startPos = transform().Position();
    _moveState = _selectedMoveState;
}

// The end action is dropped without being run. A later StartMove is accepted, but Update does
// nothing until SetForceStop(false).
void Mover::StopMove() {
    _moveState = MoveState::Idle;
    _endAction = nullptr;
    _forceStop = true;
}

void Mover::Update() {
    if (_forceStop || _moveState == MoveState::Idle) return;
    const float dt = time().DeltaTime();
    if (_moveState == MoveState::MovingLerp) StepLerp(dt);
    // An end action that starts a walk gets its first step in this same frame.
    if (_moveState == MoveState::MovingToward && !_forceStop) StepToward(dt);
}

void Mover::StepLerp(float dt) {
    // A total time of 0 skips this branch, so nothing divides by it.
    if (_totalTimeCurrent < _totalTime) {
        _totalTimeCurrent += dt;
        // With 0.5 s of 2 s elapsed, t is 1 - 1.5 / 2 = 0.25. A last frame that overshoots to 2.1
        // s gives 1.05, held at 1; the end action follows on the next update.
        const float t = std::clamp(1.0f - (_totalTime - _totalTimeCurrent) / _totalTime, 0.0f, 1.0f);
        transform().SetPosition(_startPos + (_endPos - _startPos) * t);
        if (_isRotating) {
            if (auto* target = _rotationTransform.Get())
                transform().SetRotation(engine::Nlerp(_startRot, target->Rotation(), t));
        }
        if (_isCurveEnabled) {
            if (auto* lifted = useCurveTransform.Get())
                lifted->SetLocalPosition(
                    {0.0f, curveAnimationCurve.Evaluate(_totalTimeCurrent / _totalTime) * curvePower, 0.0f});
        }
        return;
    }
    _moveState = MoveState::Idle;
    // Emptied before the call, because the action may set a new end action on this same mover, and
    // clearing it afterwards would wipe that one out.
    auto action = std::exchange(_endAction, nullptr);
    _isRotating = false;
    _isCurveEnabled = false;
    if (action) action();
}

void Mover::StepToward(float dt) {
    const Vector3 position = transform().Position();
    // The move ends within this distance without snapping to the end point.
    if (engine::Distance(position, _endPos) > kArrivalDistance) {
        transform().SetPosition(engine::MoveTowards(position, _endPos, _moveSpeed * dt));
        return;
    }
    _moveState = MoveState::Idle;
    auto action = std::exchange(_endAction, nullptr);
    if (action) action();
}

void Mover::Describe(engine::Fields<Mover>& f) {
    f("canUseCurve", &Mover::canUseCurve);
    f("useCurveTransform", &Mover::useCurveTransform);
    f("curveAnimationCurve", &Mover::curveAnimationCurve);
    f("curvePower", &Mover::curvePower);
}

}  // namespace Brimvale
