/*
 * Drives a camera from its upgrade framing to its play framing and checks the timing, the path and
 * the final pose, then the instant jumps between the two. CameraScene sets up a camera with a
 * Mover and a controller beside it, already in the upgrade framing; a test starts a flight and
 * steps the scene by hand, so game time moves by the frame length it chooses. The last test builds
 * the same arrangement from JSON content and checks both the load errors and the references in the
 * instantiated copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "src/services/CameraAspectSetter.h"
#include "src/services/CameraController.h"
#include "src/services/CameraTypes.h"

namespace Brimvale {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A camera between the café's two framings: looking down at the board, and at the room.
struct CameraScene {
    // The framings differ in position and rotation, so a pose taken from the wrong one cannot pass
    // by chance. The Mover joins after the controller, which is created with the members, so the
    // controller has to find it later than its own creation.
    explicit CameraScene(float frameLength = 1.0f / 60) : frame(frameLength) {
        upgrade.SetPositionAndRotation({0.3f, 11.7f, -6.1f}, engine::Euler(58.0f, 0.0f, 0.0f));
        play.SetPositionAndRotation({-0.7f, 8.2f, -9.35f}, engine::Euler(37.5f, 180.0f, 0.0f));
        camera.gameObject().AddComponent<Mover>();
        controller.cameraUpgradePosition = &upgrade;
        controller.cameraPlayPosition = &play;
        controller.SetCameraToUpgradedPosition();
    }

    engine::Scene scene;
    float frame;
    // These initialisers run in declaration order: the scene has to come first because the objects
    // are made in it, and the camera before the controller added to its object.
    engine::Transform& upgrade = scene.CreateObject("UpgradeView").transform();
    engine::Transform& play = scene.CreateObject("PlayView").transform();
    engine::Transform& camera = scene.CreateObject("Main Camera").transform();
    CameraController& controller = camera.gameObject().AddComponent<CameraController>();
};

// The flight takes 1.05 s: the end action comes on the first frame that begins after that
// much game time has passed, whatever the frame length. At 60 Hz frame 63 ends right on
// 1.05 s, and the Mover's single-precision sum of frame times lands just below it, so that
// boundary may count either way; a whole frame more may not.
TEST(CameraController, FlightEndsOnceOnTheFirstFrameAfterItsTimeExactlyAtThePlayFraming) {
    for (const float frame : {1.0f / 60, 1.0f / 30, 0.1f, 0.25f}) {
        CameraScene s(frame);
        const double start = s.scene.time().CurrentTimePrecise();
        std::vector<double> arrivals;
        Vector3 positionOnArrival{0.0f};
        Quaternion rotationOnArrival{};
        s.controller.SetCameraToPlayPosition([&] {
            // When the frame began, this much of the flight had passed.
            arrivals.push_back(s.scene.time().CurrentTimePrecise() - static_cast<double>(s.frame) - start);
            positionOnArrival = s.camera.Position();
            rotationOnArrival = s.camera.Rotation();
        });
        // Looked at before the first step, so this is the pose that starting the flight leaves
        // behind.
        EXPECT_EQ(s.camera.Rotation(), s.upgrade.Rotation()) << "no turn towards the end point first";
        // The 120 steps run well past the landing, 2 s at the shortest frame, so a second call of
        // the end action would be counted too.
        for (int i = 0; i < 120; ++i) s.scene.Step(frame);

        ASSERT_EQ(arrivals.size(), 1u) << "frame " << frame;
        const double flight = static_cast<double>(CameraController::kFlightTime);
        EXPECT_GE(arrivals[0], flight - 1e-5) << "frame " << frame;
        // Together with the check above, this leaves a window one frame wide. With frames of 0.25
        // s it spans 1.05 s to 1.30 s, and 1.25 s is the one frame start inside it.
        EXPECT_LE(arrivals[0] - static_cast<double>(frame), flight + 1e-5)
            << "not a frame later, frame " << frame;
        // Exact comparison: the end action must see the play pose itself, with no remainder of the
        // interpolation.
        EXPECT_EQ(positionOnArrival, s.play.Position());
        EXPECT_EQ(rotationOnArrival, s.play.Rotation());
    }
}

TEST(CameraController, FlightMovesAndTurnsInStepFromWhereTheCameraIs) {
    CameraScene s;
    // Away from the upgrade framing, so a flight that started from the stored framing instead of
    // the current pose would miss the halfway point.
    s.camera.SetPosition({2.0f, 10.0f, -4.0f});
    const Vector3 from = s.camera.Position();
    const Quaternion turnedFrom = s.camera.Rotation();
    s.controller.SetCameraToPlayPosition(nullptr);
    // 0.525 s in: halfway in position and in rotation.
    for (int i = 0; i < 63; ++i) s.scene.Step(1.0f / 120);
    const Vector3 halfway = (from + s.play.Position()) * 0.5f;
    EXPECT_NEAR(engine::Distance(s.camera.Position(), halfway), 0.0f, 1e-3f);
    const float turn = engine::Angle(turnedFrom, s.play.Rotation());
    EXPECT_NEAR(engine::Angle(turnedFrom, s.camera.Rotation()), turn / 2, 1.0f);
    // 63 and 70 steps of 1/120 s make about 1.11 s, which is past the 1.05 s flight.
    for (int i = 0; i < 70; ++i) s.scene.Step(1.0f / 120);
    EXPECT_EQ(s.camera.Position(), s.play.Position()) << "a flight without an end action still lands";
}

TEST(CameraController, LoadingInThePlayFramingSnapsBackWithoutAnimation) {
    CameraScene s;
    int arrivals = 0;
    s.controller.SetCameraToPlayPosition([&] { ++arrivals; });
    for (int i = 0; i < 70; ++i) s.scene.Step(s.frame);
    ASSERT_EQ(arrivals, 1);

    s.controller.SetCameraToUpgradedPosition();
    EXPECT_EQ(s.camera.Position(), s.upgrade.Position());
    EXPECT_EQ(s.camera.Rotation(), s.upgrade.Rotation());
    for (int i = 0; i < 70; ++i) s.scene.Step(s.frame);
    EXPECT_EQ(s.camera.Position(), s.upgrade.Position()) << "nothing moves it afterwards";
    EXPECT_EQ(arrivals, 1);

    s.controller.SceneEditSetCameraGamePlayPosition();
    EXPECT_EQ(s.camera.Position(), s.play.Position()) << "a level without the board jumps to play";
    EXPECT_EQ(s.camera.Rotation(), s.play.Rotation());
}

TEST(CameraController, TheNewestControllerIsTheInstanceAndItsMoverIsTheOneBesideIt) {
    CameraScene s;
    EXPECT_EQ(CameraController::Instance(), &s.controller);
    EXPECT_EQ(&s.controller.Mover(), s.camera.gameObject().GetComponent<Mover>());
    engine::GameObject& other = s.scene.CreateObject("Other Camera");
    auto& newer = other.AddComponent<CameraController>();
    EXPECT_EQ(CameraController::Instance(), &newer);
    // The accessor returns a reference, so a missing Mover has to come out as an exception.
    EXPECT_THROW(newer.Mover(), std::logic_error) << "no Mover on that object";
}

TEST(CameraTypes, ContentBuildsTheCameraWithItsFramingsAndAspect) {
    engine::AssetDatabase db;
    RegisterCameraTypes(db);
    db.componentTypes().Register<Mover>("Mover");
    db.componentTypes().Register<engine::Camera>("Camera");
    // camera/flat holds 0 and is used by the broken template alone, so it yields the aspect fault
    // there while the scene takes its 0.6 from camera/aspect.
    const engine::LoadReport report = db.Load({{"camera.json", R"({"assets": [
        {"id": "camera/aspect", "type": "FloatVariableSO", "fields": {"value": 0.6}},
        {"id": "camera/flat", "type": "FloatVariableSO", "fields": {"value": 0}}]})"},
                                               {"scene.json", R"({"template": "scene", "objects": [
        {"name": "Scene"},
        {"name": "UpgradeView", "parent": ".", "position": [0, 12, -6]},
        {"name": "PlayView", "parent": ".", "position": [0, 8, -9]},
        {"name": "Main Camera", "parent": ".", "components": {
            "Camera": {}, "Mover": {}, "CameraAspectSetter": {"aspect": "camera/aspect"},
            "CameraController": {"cameraUpgradePosition": "UpgradeView", "cameraPlayPosition": "PlayView"}}}]})"},
                                               {"broken.json", R"({"template": "broken", "objects": [
        {"name": "Camera", "components": {
            "CameraAspectSetter": {"aspect": "camera/flat"}, "CameraController": {}}}]})"}});
    const std::vector<std::string> lines = report.Lines();
    ASSERT_EQ(lines.size(), 5u) << "only the broken camera is at fault";
    const char* faults[] = {"must be above 0", "no Camera", "upgrade framing is not set",
                            "play framing is not set", "needs a Mover"};
    // Each fragment must turn up in a line for the first object of broken.json. Lines start with
    // the file and pointer, so rfind with position 0 tests the prefix.
    for (const char* fault : faults) {
        bool found = false;
        for (const std::string& line : lines)
            found = found ||
                    (line.rfind("broken.json: /objects/0/", 0) == 0 && line.find(fault) != std::string::npos);
        EXPECT_TRUE(found) << fault;
    }

    engine::Scene scene;
    engine::GameObject& root = scene.Instantiate(*db.Template("scene"));
    engine::Transform* camera = root.transform().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->gameObject().GetComponent<engine::Camera>()->Aspect(), 0.6f);
    const auto* setter =
        camera->gameObject().GetComponent<OrvelFramework::Game::AspectSetter::CameraAspectSetter>();
    EXPECT_EQ(setter->camera.Get(), camera->gameObject().GetComponent<engine::Camera>());
    CameraController* controller = CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(&controller->gameObject(), &camera->gameObject()) << "the copy in the scene, not the template";
    controller->SetCameraToUpgradedPosition();
    // (0, 12, -6) is UpgradeView's position in the content; the root is given none of its own, so
    // local and world positions agree here.
    EXPECT_EQ(camera->Position(), Vector3(0, 12, -6)) << "framing references point at the copies";
}

}  // namespace
}  // namespace Brimvale
