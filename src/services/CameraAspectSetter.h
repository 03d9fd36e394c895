#pragma once
// CameraAspectSetter: fixes the camera's aspect ratio to a configured value when the camera
// object is created, so the picture keeps its authored proportions on any screen. The camera
// is the one on the same object, taken again at creation as the editor refreshes it.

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

    static void Describe(engine::Fields<CameraAspectSetter>& f);
    // An aspect asset with a positive value, and a Camera on the object.
    void Validate(engine::ValidationContext& context) const;

protected:
    void Awake() override;
};

}  // namespace OrvelFramework::Game::AspectSetter
