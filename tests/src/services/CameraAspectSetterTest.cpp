/*
 * Checks how CameraAspectSetter sets up the camera on its own object, with a fresh scene for each
 * case. Both tests build the object switched off, fill in the setter's fields and then switch it
 * on, which is when the setter acts, so results are read after that. The first test covers a fixed
 * aspect and the set-ups that log an error; the second covers fitScreen over several screen sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
    // Only the first case has both a camera and an aspect; lacking either one must log exactly one
    // error.
    const Case cases[] = {{true, &portrait, true}, {true, nullptr, false}, {false, &portrait, false}};
    for (const Case& c : cases) {
        engine::Scene scene;
        scene.System<engine::Screen>();
        engine::GameObject& object = scene.CreateObject("Main Camera");
        object.SetActive(false);
        engine::Camera* camera = c.withCamera ? &object.AddComponent<engine::Camera>() : nullptr;
        auto& setter = object.AddComponent<CameraAspectSetter>();
        setter.aspect = c.aspect;
        // Taken before the setter runs, since a setter without an aspect must leave the camera as
        // it was.
        const float screenAspect = camera ? camera->Aspect() : 0.0f;
        testing_support::ExpectedLog log;
        object.SetActive(true);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.set ? 0 : 1);
        // The camera is found even when the aspect is missing, and stays null when the object has
        // none.
        EXPECT_EQ(setter.camera.Get(), camera);
        if (camera) {
            EXPECT_FLOAT_EQ(camera->Aspect(), c.set ? 0.75f : screenAspect);
        }
    }
}

// With fitScreen the 9:16 framing stays in sight on every shape: a taller screen opens the
// vertical view until the width seen is the framed one, a wider one keeps the vertical view.
TEST(CameraAspectSetter, FittingTheScreenKeepsTheFramedWidthInSightOnAnyShape) {
    Brimvale::FloatVariableSO portrait;
    portrait.value = 9.0f / 16.0f;
    const float kFov = 55.0f;
    // Half the width seen at distance 1. For 55 degrees at 9:16 that is tan(27.5°) * 0.5625, about
    // 0.293.
    const auto halfWidthSeen = [](const engine::Camera& camera) {
        return std::tan(camera.VerticalFieldOfView() * engine::Deg2Rad * 0.5f) * camera.Aspect();
    };
    // A screen is taller when width / height falls below 0.5625: 1170x2532 gives about 0.462,
    // while 1536x2048 gives 0.75. The 1080x1920 row must stay first, because it supplies the width
    // that the taller rows are compared with.
    const struct {
        int width, height;
        bool taller;
    } screens[] = {{1080, 1920, false}, {1170, 2532, true}, {720, 1680, true}, {1536, 2048, false}};
    float framedHalfWidth = 0.0f;
    for (const auto& s : screens) {
        engine::Scene scene;
        scene.System<engine::Screen>().SetSize(s.width, s.height);
        engine::GameObject& object = scene.CreateObject("Main Camera");
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.fieldOfView = kFov;
        auto& setter = object.AddComponent<CameraAspectSetter>();
        setter.aspect = &portrait;
        setter.fitScreen = true;
        object.SetActive(true);
        const std::string shape = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_FLOAT_EQ(camera.Aspect(), static_cast<float>(s.width) / static_cast<float>(s.height)) << shape;
        if (s.width == 1080) framedHalfWidth = halfWidthSeen(camera);
        if (s.taller) {
            EXPECT_GT(camera.VerticalFieldOfView(), kFov) << shape;
            // At 1170x2532 the same half width of 0.293 needs a vertical view of about 64.7
            // degrees instead of 55.
            EXPECT_NEAR(halfWidthSeen(camera), framedHalfWidth, 1e-5f) << shape;
        } else {
            // Compared exactly: the angle must be left alone here, not worked out again.
            EXPECT_EQ(camera.VerticalFieldOfView(), kFov) << shape;
        }
        // A tap still finds what is drawn: the screen's corner casts through the view's corner.
        const engine::Vector3 corner = camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f});
        const engine::Vector3 back = camera.WorldToScreenPoint(corner);
        EXPECT_NEAR(back.x, 0.0f, 0.01f) << shape;
        EXPECT_NEAR(back.y, 0.0f, 0.01f) << shape;
    }
}

}  // namespace
}  // namespace OrvelFramework::Game::AspectSetter
