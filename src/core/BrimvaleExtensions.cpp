/*
 * Sets a transform's world rotation to the shared camera-facing angles, whatever its parent's
 * rotation.
 */
#include "src/core/BrimvaleExtensions.h"

#include "engine/core/Transform.h"

namespace Brimvale {

void BrimvaleExtensions::SetRotToCamera(engine::Transform& transform) {
    transform.SetEulerAnglesWorld(kCameraFacingEuler);
}

}  // namespace Brimvale
