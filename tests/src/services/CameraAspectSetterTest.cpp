/*
 * Switches on a camera object under three setups and checks whether the setter gives the camera
 * beside it the 0.75 aspect, or logs one error and leaves the camera as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "src/services/CameraAspectSetter.h"
#include "tests/common/ExpectedLog.h"

namespace OrvelFramework::Game::AspectSetter {
namespace {

TEST(CameraAspectSetter, FixesTheAspectOfTheCameraBesideItWhenCreated) {
    Brimvale::FloatVariableSO portrait;
    portrait.value = 0.75f;
    struct Case {
        bool withCamera;
        const Brimvale::FloatVariableSO* aspect;
        bool set;
    };
    const Case cases[] = {{true, &portrait, true}, {true, nullptr, false}, {false, &portrait, false}};
    for (const Case& c : cases) {
        engine::Scene scene;
        scene.System<engine::Screen>();
        engine::GameObject& object = scene.CreateObject("Main Camera");
        // Kept inactive until the setter's aspect is assigned, since the setter does its work when
        // the object is switched on and would otherwise run with no aspect.
        object.SetActive(false);
        engine::Camera* camera = c.withCamera ? &object.AddComponent<engine::Camera>() : nullptr;
        auto& setter = object.AddComponent<CameraAspectSetter>();
        setter.aspect = c.aspect;
        // Read before activation, as the value a failed setup must leave in place.
        const float screenAspect = camera ? camera->Aspect() : 0.0f;
        testing_support::ExpectedLog log;
        object.SetActive(true);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.set ? 0 : 1);
        EXPECT_EQ(setter.camera.Get(), camera);
        if (camera) {
            EXPECT_FLOAT_EQ(camera->Aspect(), c.set ? 0.75f : screenAspect);
        }
    }
}

}  // namespace
}  // namespace OrvelFramework::Game::AspectSetter
