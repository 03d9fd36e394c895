#pragma once
// ScaleAnimation: the pulse of a working machine. Between StartAnimation and StopAnimation
// the target grows to (1.1, 1.05, 1.1) of its scale and back, one phase per 1/_animSpeed
// seconds; stopping settles it back to its rest scale, taking as long as the interrupted
// phase had run. The rest scale is captured at the first start.

#include <cstdint>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace Brimvale {

class ScaleAnimation : public engine::Component {
public:
    enum class AnimState : std::int32_t { Idle = 0, Increase = 1, Decrease = 2, FixingScale = 3 };

    void StartAnimation(engine::Transform* target);
    void StopAnimation();

    AnimState State() const { return _animState; }

    static void Describe(engine::Fields<ScaleAnimation>& f);

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _targetScale{1.2f, 1.5f, 1.2f};
    engine::Vector3 _startScale{0.0f};
    engine::Vector3 _currentScale{0.0f};
    float _animSpeed = 2.0f;
    float _currentTime = 0.0f;
    AnimState _animState = AnimState::Idle;
};

}  // namespace Brimvale
