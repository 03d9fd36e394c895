/*
 * Checks how the camera turns world points into screen points, viewport points and rays, and how
 * the main camera of a scene is chosen. The fixture places a tilted camera above a floor. Many
 * tests lay out a world point from the camera's own position and axes, so that the expected pixel
 * can be worked out by hand; others send a point to the screen and back. Screen points are in
 * pixels with the distance along the view in z, so a 1080 by 1920 screen has its centre at 540,
 * 960. The last two tests build scenes of their own, because the fixture's camera would be a
 * candidate too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// A failure is reported at a line in this helper, not at the caller's, so a SCOPED_TRACE in a
// calling loop is what tells which case went wrong.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A café camera: above and behind the counter, turned round to face -Z and looking down.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() : camera(scene.CreateObject("Main Camera").AddComponent<Camera>()) {
        // From height 9 a view line tipped down 58 degrees meets the floor 9 / tan 58 = 5.6
        // further on, at about z = 0.4, so points around the origin are near the middle of the
        // view.
        camera.transform().SetPosition({0, 9, 6});
        camera.transform().SetRotation(Euler(58, 180, 0));
    }

    Scene scene;
    Camera& camera;
};

TEST_F(CameraTest, PixelSizeAndAspectComeFromTheScreenUnlessSet) {
    EXPECT_EQ(camera.PixelWidth(), Screen::kReferenceWidth);
    EXPECT_EQ(camera.PixelHeight(), Screen::kReferenceHeight);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    // The aspect follows the current screen instead of being fixed at creation: 800 / 400 = 2
    // holds at once, without a step.
    scene.System<Screen>().SetSize(800, 400);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // An aspect set by hand overrides the screen's until ResetAspect, and leaves the size in
    // pixels alone.
    camera.SetAspect(0.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    EXPECT_EQ(camera.PixelWidth(), 800);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
}

TEST_F(CameraTest, AFloorPointProjectedToTheScreenAndCastBackHitsTheColliderThere) {
    // The closest two centres are 2.5 apart, far more than two radii of 0.3, so the spheres cannot
    // overlap and the collider that is hit identifies the point aimed at.
    const Vector3 floorPoints[] = {{0, 0, 0}, {-2.5f, 0, -1}, {2, 0, 1.5f}, {1, 0.5f, -3}, {-1.5f, 0, 2.5f}};
    std::vector<SphereCollider*> targets;
    for (const Vector3& point : floorPoints) {
        GameObject& object = scene.CreateObject("target");
        object.transform().SetPosition(point);
        SphereCollider& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = 0.3f;
        targets.push_back(&sphere);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 screen = camera.WorldToScreenPoint(floorPoints[i]);
        // A point behind the camera can also project to plausible pixels, so the depth is checked
        // before x and y.
        ASSERT_GT(screen.z, 0.0f);
        ASSERT_GE(screen.x, 0.0f);
        ASSERT_LE(screen.x, 1080.0f);
        ASSERT_GE(screen.y, 0.0f);
        ASSERT_LE(screen.y, 1920.0f);

        const Ray ray = camera.ScreenPointToRay(screen);
        RaycastHit hit;
        // Asserted, because after a miss there is no hit worth comparing.
        ASSERT_TRUE(Physics::Raycast(scene, ray, 50.0f, LayerMask::All(), hit));
        EXPECT_EQ(hit.collider, targets[i]);
        // The ray runs through the centre, so it enters one radius before it.
        ExpectNear(hit.point, floorPoints[i] - ray.direction * 0.3f);
        // The ray starts on the near plane and leaves away from the camera.
        EXPECT_NEAR(glm::dot(ray.origin - camera.transform().Position(), camera.transform().Forward()),
                    camera.nearClipPlane, 1e-4f);
        // The near plane check above looks at the origin alone and would pass for a ray that
        // points backwards.
        EXPECT_GT(glm::dot(ray.direction, camera.transform().Forward()), 0.0f);
    }
}

TEST_F(CameraTest, LooksDownAndAwayAsItsRotationSays) {
    // Turned 180 about Y the camera faces -Z; 58 about X tips it down.
    ExpectNear(camera.transform().Forward(), {0, -std::sin(58 * Deg2Rad), -std::cos(58 * Deg2Rad)});
    // Something to the camera's right shows on the right of the screen, above it higher up.
    const Vector3 ahead = camera.transform().Position() + camera.transform().Forward() * 8.0f;
    // These checks ask for the side of the centre, not an exact pixel, so they catch a mirrored
    // axis whatever the field of view.
    EXPECT_GT(camera.WorldToScreenPoint(ahead + camera.transform().Right()).x, 540.0f);
    EXPECT_GT(camera.WorldToScreenPoint(ahead + camera.transform().Up()).y, 960.0f);
    // World -X is the camera's right once it is turned round.
    EXPECT_GT(camera.WorldToScreenPoint(ahead + Vector3(-1, 0, 0)).x, 540.0f);
}

TEST_F(CameraTest, ScreenZIsTheDistanceAlongTheViewDirection) {
    const Transform& t = camera.transform();
    struct Case {
        float ahead, right, up;
    };
    // The point of {20, 4, 6} is about 21.3 away in a straight line, yet its z must be 20, as
    // depth is measured along the view direction. The last case lies behind the camera and must
    // come out as -2, not clamped to 0.
    for (const Case c : {Case{7, 0, 0}, Case{7, 1, 0.5f}, Case{3, -1, -1}, Case{20, 4, 6}, Case{-2, 0, 0}}) {
        SCOPED_TRACE(c.ahead);
        const Vector3 world = t.Position() + t.Forward() * c.ahead + t.Right() * c.right + t.Up() * c.up;
        EXPECT_NEAR(camera.WorldToScreenPoint(world).z, c.ahead, 1e-3f);
        EXPECT_NEAR(camera.WorldToViewportPoint(world).z, c.ahead, 1e-3f);
    }
    const Vector3 centre = camera.WorldToScreenPoint(t.Position() + t.Forward() * 7.0f);
    EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
}

TEST_F(CameraTest, TheFieldOfViewIsVerticalAndTheAspectWidensIt) {
    const Transform& t = camera.transform();
    const float depth = 10.0f;
    // At depth 10 this is 5.77, and the half width is 5.77 * 0.5625 = 3.25. The 60 degrees are the
    // camera's default, which this test relies on without setting it.
    const float halfHeight = std::tan(30.0f * Deg2Rad) * depth;  // 60 degrees, top to bottom
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    const Vector3 centre = t.Position() + t.Forward() * depth;

    ExpectNear(camera.WorldToScreenPoint(centre + t.Up() * halfHeight), {540, 1920, depth}, 1e-2f);
    ExpectNear(camera.WorldToScreenPoint(centre - t.Right() * halfWidth), {0, 960, depth}, 1e-2f);
    ExpectNear(camera.WorldToViewportPoint(centre + t.Right() * halfWidth + t.Up() * halfHeight),
               {1, 1, depth});

    // Half of 90 degrees has a tangent of 1, so the top edge now lies as far up as the point is
    // deep: 10 at depth 10.
    camera.fieldOfView = 90.0f;
    ExpectNear(camera.WorldToViewportPoint(centre + t.Up() * depth), {0.5f, 1, depth});
}

TEST_F(CameraTest, ScreenToWorldPointUndoesWorldToScreenPoint) {
    const Vector3 worldPoints[] = {{0, 0, 0}, {3, -1, 2}, {-4, 2, -8}, {0.5f, 8, 5}};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        for (const Vector3& world : worldPoints) {
            SCOPED_TRACE(orthographic);
            // The z of the inner result has to be passed on: a pixel alone stands for a whole line
            // of world points, and the depth picks one of them.
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
        }
    }
    // A screen point at depth d lies on the ray through that pixel, d along the view.
    const Vector3 screen(200, 1500, 12);
    // The loop above ends with orthographic turned on, so this ray runs parallel to the view and
    // differs from other pixels' rays in its origin alone.
    const Ray ray = camera.ScreenPointToRay(screen);
    const Vector3 world = camera.ScreenToWorldPoint(screen);
    const Vector3 alongRay = world - ray.origin;
    // Normalising drops the length, so this shows that the world point lies on the ray and in
    // front of its origin.
    ExpectNear(glm::normalize(alongRay), ray.direction);
}

TEST_F(CameraTest, ProjectionMapsNearAndFarToDepthZeroAndOne) {
    const Transform& t = camera.transform();
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera.orthographic = orthographic;
        // The view matrix applies first, then the projection, since the vector is multiplied in
        // from the right.
        const Matrix4 vp = camera.ProjectionMatrix() * camera.ViewMatrix();
        const auto depth = [&](float distance) {
            const Vector4 clip = vp * Vector4(t.Position() + t.Forward() * distance, 1.0f);
            // The divide by w matters in perspective, where w grows with distance. In orthographic
            // w stays 1, so one formula serves both.
            return clip.z / clip.w;
        };
        // Depth runs from 0 to 1, not from -1 to 1, and grows with distance, so a smaller value
        // means nearer.
        EXPECT_NEAR(depth(camera.nearClipPlane), 0.0f, 1e-4f);
        EXPECT_NEAR(depth(camera.farClipPlane), 1.0f, 1e-4f);
        EXPECT_GT(depth(50.0f), depth(10.0f));
    }
}

TEST_F(CameraTest, OrthographicRaysAllRunAlongTheViewDirection) {
    camera.orthographic = true;
    camera.orthographicSize = 4.0f;
    const Transform& t = camera.transform();
    // Two opposite corners, the centre and a pixel in between: in perspective their directions
    // would differ.
    for (const Vector2 screen : {Vector2(0, 0), Vector2(540, 960), Vector2(1080, 1920), Vector2(100, 1700)}) {
        ExpectNear(camera.ScreenPointToRay(screen).direction, t.Forward());
    }
    // The visible height is twice the size at any depth.
    for (const float depth : {2.0f, 30.0f}) {
        const Vector3 top = t.Position() + t.Forward() * depth + t.Up() * 4.0f;
        // In perspective the same offset of 4 would shrink towards the middle of the screen
        // between depth 2 and depth 30.
        EXPECT_NEAR(camera.WorldToScreenPoint(top).y, 1920.0f, 1e-2f);
    }
}

TEST_F(CameraTest, FollowsTheScreenSizeInPixels) {
    const Vector3 world(1, 0, -2);
    const Vector3 atReference = camera.WorldToScreenPoint(world);
    // Half of 1080 by 1920 both ways keeps the aspect, so x and y simply halve, while the depth
    // does not depend on pixels.
    scene.System<Screen>().SetSize(540, 960);
    const Vector3 atHalf = camera.WorldToScreenPoint(world);
    ExpectNear(atHalf, {atReference.x / 2, atReference.y / 2, atReference.z});
}

TEST(CameraMain, PrefersTheMainCameraTagAndSkipsCamerasThatAreOff) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);

    Camera& first = scene.CreateObject("first").AddComponent<Camera>();
    Camera& tagged = scene.CreateObject("tagged").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), &first) << "with no tag the first camera";

    // The tag beats creation order, but only while that camera is on. Turning off the component
    // and deactivating its object are tried separately, and either one hands over to the first
    // camera.
    tagged.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(scene), &tagged);

    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(scene), &first);
    tagged.SetEnabled(true);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST(CameraMain, FirstMeansCreatedFirstAndDestroyedCamerasDropOutAtOnce) {
    Scene scene;
    Camera& older = scene.CreateObject("older").AddComponent<Camera>();
    // Turned off here and on again after newer exists, so that a list kept in order of enabling
    // would put newer first and fail.
    older.SetEnabled(false);
    Camera& newer = scene.CreateObject("newer").AddComponent<Camera>();
    older.SetEnabled(true);
    EXPECT_EQ(Camera::Main(scene), &older) << "turned on after the newer one, still the first";

    Camera& copy = scene.Instantiate(newer);
    copy.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(scene), &copy) << "a tag given now counts now";

    // Destroy leaves the object in place until the scene steps, yet the tagged copy must stop
    // counting right away. The step below carries the destruction out, and the answer must stay
    // the same.
    scene.Destroy(copy.gameObject());
    EXPECT_EQ(Camera::Main(scene), &older) << "a camera being destroyed is not the main one";
    scene.Step(1.0f / 60);
    EXPECT_EQ(Camera::Main(scene), &older);
    // Removes the object at once, so newer takes over without a step, and older must not be used
    // from here on.
    scene.DestroyImmediate(older.gameObject());
    EXPECT_EQ(Camera::Main(scene), &newer);
}

}  // namespace
}  // namespace engine
