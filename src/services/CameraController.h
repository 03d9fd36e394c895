#pragma once
// CameraController: puts the scene's camera at one of its two framings — the upgrade board
// or the café at play — at once, or flies it to the play framing in 1.05 s and then runs
// the caller's action, which is the moment play begins. Lives on the camera object next to
// its Mover; the framings are two transforms of the scene. The newest controller created is
// the Instance.

#include <functional>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/game/movement/Mover.h"

namespace Brimvale {

class CameraController : public engine::Component {
public:
    static constexpr float kFlightTime = 1.05f;

    static CameraController* Instance() { return _instance.Get(); }

    engine::Ref<engine::Transform> cameraUpgradePosition;
    engine::Ref<engine::Transform> cameraPlayPosition;

    // The movement component on this object, fetched on first use.
    Brimvale::Mover& Mover();

    // On every level load: the upgrade framing, at once.
    void SetCameraToUpgradedPosition();
    void SceneEditSetCameraUpgradePosition();
    void SceneEditSetCameraGamePlayPosition();
    // Flies from wherever the camera is to the play framing, turning towards its rotation
    // in step with the position, and runs `endAction` once on arrival, with the camera
    // standing exactly at the play framing. A start during a running flight is ignored by
    // the Mover.
    void SetCameraToPlayPosition(std::function<void()> endAction);

    static void Describe(engine::Fields<CameraController>& f);
    // Both framings set, and a Mover beside the controller.
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;

private:
    static inline engine::Ref<CameraController> _instance;
    engine::Ref<Brimvale::Mover> _mover;
};

}  // namespace Brimvale
