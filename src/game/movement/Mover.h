#pragma once
// Mover: the one way things travel in the café — guests to their seats, waiters between
// counter and tables, products onto plates, tip coins, the camera between its framings.
// Configure with the chained setters, StartMove(), and the end action runs once on arrival.
// Two modes: a timed interpolation from the start point (MovingLerp, optionally rotating
// towards a live target rotation and lifting a child along a height curve) and a walk at
// constant speed (MovingToward, arriving within 0.05 of the end point).
//
// Setters are plain writes that act on a running move too: a walk heads for a new end
// point from the next frame and calls the new end action (a guest turned back at the door).

#include <cstdint>
#include <functional>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

namespace Brimvale {

class Mover : public engine::Component {
public:
    enum class MoveState : std::int32_t { Idle = 0, MovingLerp = 1, MovingToward = 2 };

    static constexpr float kArrivalDistance = 0.05f;

    Mover& SetEndPoint(engine::Vector3 position);
    Mover& SetEndAction(std::function<void()> action);
    Mover& SetMoveSpeed(float speed);
    Mover& SetMoveTime(float time);
    Mover& SetLookAtState(bool lookAtStart);
    // Captures the current world rotation now, as the start of the rotation.
    Mover& SetRotateState(bool isRotating, engine::Transform* rotationTarget);
    // Ignored unless this object's template allows the curve (canUseCurve).
    Mover& SetCurveState(bool useCurve);

    void StartMove();
    // Aborts and freezes: nothing moves again until ForceStop is cleared.
    void StopMove();

    bool ForceStop() const { return _forceStop; }
    void SetForceStop(bool stop) { _forceStop = stop; }
    MoveState State() const { return _moveState; }
    engine::Vector3 EndPoint() const { return _endPos; }

    // Set on the template.
    bool canUseCurve = false;
    engine::Ref<engine::Transform> useCurveTransform;
    engine::AnimationCurve curveAnimationCurve;
    float curvePower = 0.0f;

    static void Describe(engine::Fields<Mover>& f);

protected:
    void Update() override;

private:
    void StepLerp(float deltaTime);
    void StepToward(float deltaTime);

    engine::Vector3 _startPos{0.0f};
    engine::Vector3 _endPos{0.0f};
    std::function<void()> _endAction;
    float _totalTimeCurrent = 0.0f;
    float _totalTime = 0.0f;
    float _moveSpeed = 0.0f;
    bool _lookAtStart = true;
    engine::Quaternion _startRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isRotating = false;
    engine::Ref<engine::Transform> _rotationTransform;
    bool _isCurveEnabled = false;
    bool _forceStop = false;
    MoveState _moveState = MoveState::Idle;
    MoveState _selectedMoveState = MoveState::Idle;
};

}  // namespace Brimvale
