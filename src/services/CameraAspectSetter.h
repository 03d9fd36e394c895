#pragma once
// CameraAspectSetter: fixes the camera's aspect ratio to a configured value when the camera
// object is created, so the picture keeps its authored proportions on any screen. The camera
// is the one on the same object, taken again at creation as the editor refreshes it.
//
// With fitScreen the value is instead the shape the camera's view is framed for, and the
// picture takes the screen's shape: a taller screen (a 9:19.5 phone against the café's
// 9:16) heightens the view so the framed width stays in sight, a wider one (a 3:4 tablet)
// widens it, and nothing is stretched (Camera::SetFramedAspect).

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "src/services/FloatVariableSO.h"

namespace OrvelFramework::Game::AspectSetter {

class CameraAspectSetter : public engine::Component {
public:
    const Brimvale::FloatVariableSO* aspect = nullptr;
    engine::Ref<engine::Camera> camera;
    bool fitScreen = false;

    static void Describe(engine::Fields<CameraAspectSetter>& f);
    // An aspect asset with a positive value, and a Camera on the object.
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;
};

}  // namespace OrvelFramework::Game::AspectSetter
