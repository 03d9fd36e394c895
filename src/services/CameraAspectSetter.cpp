/*
 * Applies an authored aspect value to the Camera on the same object once, in Awake, while Validate
 * reports unusable setups through its context.
 */
#include "src/services/CameraAspectSetter.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace OrvelFramework::Game::AspectSetter {

void CameraAspectSetter::Awake() {
    camera = GetComponent<engine::Camera>();
    if (!camera || !aspect) {
        // If both are missing, only the Camera is named.
        engine::Log::Error("CameraAspectSetter on '" + gameObject().Name() + "' needs " +
                           (camera ? "an aspect asset" : "a Camera on its object") +
                           "; the aspect is left as it was");
        return;
    }
    if (fitScreen)
        camera->SetFramedAspect(aspect->value);
    else
        camera->SetAspect(aspect->value);
}

void CameraAspectSetter::Validate(engine::ValidationContext& context) const {
    // The value is read only when the asset exists. Writing the test as !(value > 0) also catches
    // NaN, which fails every ordering comparison.
    if (!aspect)
        context.Error("/aspect", "no aspect asset");
    else if (!(aspect->value > 0.0f))
        context.Error("/aspect", "the aspect '" + aspect->AssetId() + "' must be above 0");
    // Looks the component up afresh, since the camera field is filled in Awake.
    if (!GetComponent<engine::Camera>()) context.Error("", "the object has no Camera to set the aspect of");
}

void CameraAspectSetter::Describe(engine::Fields<CameraAspectSetter>& f) {
    f("aspect", &CameraAspectSetter::aspect);
    f("fitScreen", &CameraAspectSetter::fitScreen);
}

}  // namespace OrvelFramework::Game::AspectSetter
