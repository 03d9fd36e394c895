/*
 * Moves the camera object between two authored framings, either by copying a framing's position
 * and rotation at once or by handing a timed flight to the Mover beside it. The flight ends by
 * calling the same instant placement before the caller's action runs.
 */
#include "src/services/CameraController.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"

namespace Brimvale {

void CameraController::Awake() {
    _instance = this;
}

Mover& CameraController::Mover() {
    // The type is written Brimvale::Mover because the method named Mover hides it inside this
    // class.
    if (!_mover) _mover = GetComponent<Brimvale::Mover>();
    BRIMVALE_CHECK(_mover, "the camera object '" + gameObject().Name() + "' has no Mover");
    return *_mover;
}

void CameraController::SetCameraToUpgradedPosition() {
    SceneEditSetCameraUpgradePosition();
}

void CameraController::SceneEditSetCameraUpgradePosition() {
    // The framing is dereferenced without a test here, so it must be set; Validate reports it when
    // it is not.
    const engine::Transform& framing = *cameraUpgradePosition;
    transform().SetPositionAndRotation(framing.Position(), framing.Rotation());
}

void CameraController::SceneEditSetCameraGamePlayPosition() {
    const engine::Transform& framing = *cameraPlayPosition;
    transform().SetPositionAndRotation(framing.Position(), framing.Rotation());
}

void CameraController::SetCameraToPlayPosition(std::function<void()> endAction) {
    engine::Transform& framing = *cameraPlayPosition;
    // The Mover's last step lands within float rounding of the framing (and may hold the
    // rotation's negated quaternion); taking the framing itself makes arrival exact.
    auto arrive = [this, endAction = std::move(endAction)] {
        // Placement comes before the action, so the caller's code already sees the final view. An
        // empty endAction is allowed and skipped, as calling an empty std::function throws.
        SceneEditSetCameraGamePlayPosition();
        if (endAction) endAction();
    };
    // StartMove stays last, after destination, time and arrival action are set. Rotation follows
    // the framing, with look-at switched off.
    Mover()
        .SetEndPoint(framing.Position())
        .SetMoveTime(kFlightTime)
        .SetEndAction(std::move(arrive))
        .SetRotateState(true, &framing)
        .SetLookAtState(false)
        .StartMove();
}

void CameraController::Validate(engine::ValidationContext& context) const {
    if (!cameraUpgradePosition) context.Error("/cameraUpgradePosition", "the upgrade framing is not set");
    if (!cameraPlayPosition) context.Error("/cameraPlayPosition", "the play framing is not set");
    if (!GetComponent<Brimvale::Mover>())
        context.Error("", "the camera object needs a Mover to fly between framings");
}

void CameraController::Describe(engine::Fields<CameraController>& f) {
    f("cameraUpgradePosition", &CameraController::cameraUpgradePosition);
    f("cameraPlayPosition", &CameraController::cameraPlayPosition);
}

}  // namespace Brimvale
