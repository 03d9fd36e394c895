#pragma once
// TimerController: a machine's timer dial, a child object of the machine shown while a
// single-product machine runs. Turned to face the camera when it is shown.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {

class TimerController : public engine::Component {
public:
    // Facing the café camera.
    static constexpr engine::Vector3 kFacingEuler{-58.0f, 180.0f, 0.0f};

    engine::Ref<WorldFillSprite> fillTimer;

    void EnableTimer();
    void DisableTimer();
    void SetTimerFillAmount(float amount);

    static void Describe(engine::Fields<TimerController>& f);
};

}  // namespace Brimvale
