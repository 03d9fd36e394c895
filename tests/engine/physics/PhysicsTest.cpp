/*
 * Checks ray queries against colliders, then planes and layer masks, with scenes small enough to
 * work out by hand. Most physics tests place spheres and boxes on the +Z axis with the two Add
 * helpers and cast one shared ray along it, so a hit distance is simply the z of a front surface.
 * Helpers return the collider itself, and tests compare its address with the one in the hit.
 * Several tests also change the scene between casts, or inside a frame, to pin down when a
 * collider starts and stops counting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// An absolute tolerance, wide enough for float rounding at the distances used here, which stay
// near 10.
constexpr float kTolerance = 1e-4f;
// About 0.7071, which is both the sine and the cosine of 45 degrees. The rotated box and the
// tilted plane take their expected values from it.
const float kHalfSqrt2 = std::sqrt(0.5f);

// Compares each component on its own, so a failure names the axis that is off. These are EXPECT
// checks, so the calling test carries on after a mismatch.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// The position goes to the object's transform and the collider's own center keeps its default.
// Layer 0 applies unless a test passes another.
SphereCollider& AddSphere(Scene& scene, const char* name, Vector3 position, float radius, int layer = 0) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    return sphere;
}

// The size is the full edge length, not the half extent: a box of size 1 at z 3 has its front face
// at z 2.5.
BoxCollider& AddBox(Scene& scene, const char* name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
}

// The direction already has length 1 and the start is the origin, so the distance to a point on
// this ray equals its z.
const Ray kForwardFromOrigin({0, 0, 0}, {0, 0, 1});

// The direction {0, 0, 4} is cut to length 1, so GetPoint(2.5) moves 2.5 units, from z 3 to 5.5.
// Without that it would move 10 units, to z 13.
TEST(Ray, NormalisesItsDirection) {
    const Ray ray({1, 2, 3}, {0, 0, 4});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(2.5f), {1, 2, 5.5f});
}

TEST(Physics, ReportsTheNearestHitAndAllHitsInDistanceOrder) {
    Scene scene;
    // Created far to near, so creation order is not what puts the nearest first.
    SphereCollider& far = AddSphere(scene, "far", {0, 0, 10}, 1.0f);
    // The front surfaces lie at 3 - 0.5 = 2.5, 5 - 0.5 = 4.5 and 10 - 1 = 9, which are the
    // distances expected below.
    SphereCollider& middle = AddSphere(scene, "middle", {0, 0, 5}, 0.5f);
    BoxCollider& nearest = AddBox(scene, "nearest", {0, 0, 3}, Vector3(1.0f));
    // Its centre is 3 units beside the ray and its radius is 1, so it must be missed even though
    // its z is the smallest.
    AddSphere(scene, "off the ray", {3, 0, 1}, 1.0f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, kForwardFromOrigin, 100.0f, LayerMask::All(), hit));
    EXPECT_EQ(hit.collider, &nearest);
    EXPECT_NEAR(hit.distance, 2.5f, kTolerance);
    ExpectNear(hit.point, {0, 0, 2.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    const auto all = Physics::RaycastAll(scene, kForwardFromOrigin, 100.0f, LayerMask::All());
    // Stops the test on a wrong count, because the lines below index into the result.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &nearest);
    EXPECT_EQ(all[1].collider, &middle);
    EXPECT_NEAR(all[1].distance, 4.5f, kTolerance);
    EXPECT_EQ(all[2].collider, &far);
    EXPECT_NEAR(all[2].distance, 9.0f, kTolerance);
}

// The surfaces are at 4.5 and 9. Both numbers are exact in binary floating point, so the limit can
// be tested at equality: 4.4 finds nothing, 4.5 finds the near sphere, 8.9 still only that one,
// and 9.0 both. A negative limit finds nothing.
TEST(Physics, MaxDistanceIsInclusiveAndCutsFartherHits) {
    Scene scene;
    AddSphere(scene, "near", {0, 0, 5}, 0.5f);
    AddSphere(scene, "far", {0, 0, 10}, 1.0f);
    struct Case {
        float maxDistance;
        std::size_t hits;
    };
    for (const Case c : {Case{4.4f, 0}, Case{4.5f, 1}, Case{8.9f, 1}, Case{9.0f, 2}, Case{-1.0f, 0}}) {
        SCOPED_TRACE(c.maxDistance);
        EXPECT_EQ(Physics::RaycastAll(scene, kForwardFromOrigin, c.maxDistance, LayerMask::All()).size(),
                  c.hits);
        RaycastHit hit;
        // The single query must agree with the full one: it is true exactly when the list would
        // not be empty.
        EXPECT_EQ(Physics::Raycast(scene, kForwardFromOrigin, c.maxDistance, LayerMask::All(), hit),
                  c.hits > 0);
    }
}

// The nearest sphere sits on layer 0, which is in none of the masks tried, so a query that ignored
// its mask would return it every time. Behind it come the product with its surface at 3.5 and the
// machine at 5.
TEST(Physics, SeesOnlyLayersInTheMask) {
    constexpr int kMachines = 8;
    constexpr int kProducts = 9;
    Scene scene;
    SphereCollider& product = AddSphere(scene, "product", {0, 0, 4}, 0.5f, kProducts);
    BoxCollider& machine = AddBox(scene, "machine", {0, 0, 6}, Vector3(2.0f), kMachines);
    AddSphere(scene, "default", {0, 0, 2}, 0.5f);

    struct Case {
        LayerMask mask;
        const Collider* expected;
    };
    // With both layers in the mask the nearer product wins. Layer 3 has no colliders. Layer 40
    // lies beyond the 32 layers and must match nothing; a shift that wrapped at 32 would turn it
    // into 40 - 32 = 8, the machines.
    const Case cases[] = {
        {LayerMask::Of(kMachines), &machine},
        {LayerMask::Of(kProducts), &product},
        {LayerMask::Of(kMachines) | LayerMask::Of(kProducts), &product},
        {LayerMask::None(), nullptr},
        {LayerMask::Of(3), nullptr},
        {LayerMask::Of(40), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.Bits());
        RaycastHit hit;
        const bool found = Physics::Raycast(scene, kForwardFromOrigin, 50.0f, c.mask, hit);
        // The hit is read only after a successful cast, and a miss is compared as a null pointer.
        EXPECT_EQ(found ? hit.collider : nullptr, c.expected);
    }
}

// The four colliders to be ignored all stand in front of the visible one, so if any of them still
// counted it would be the nearest hit and the test would fail.
TEST(Physics, IgnoresDisabledCollidersInactiveObjectsAndDestroyedObjects) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    SphereCollider& disabled = AddSphere(scene, "disabled", {0, 0, 2}, 0.5f);
    SphereCollider& inactive = AddSphere(scene, "inactive", {0, 0, 3}, 0.5f);
    SphereCollider& underInactiveParent = AddSphere(scene, "child", {0, 0, 4}, 0.5f);
    underInactiveParent.transform().SetParent(&parent.transform());
    SphereCollider& doomed = AddSphere(scene, "doomed", {0, 0, 5}, 0.5f);
    SphereCollider& visible = AddSphere(scene, "visible", {0, 0, 6}, 0.5f);

    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    parent.SetActive(false);
    scene.Destroy(doomed.gameObject());  // still in the scene until the frame ends

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, kForwardFromOrigin, 50.0f, LayerMask::All(), hit));
    EXPECT_EQ(hit.collider, &visible);
    EXPECT_EQ(Physics::RaycastAll(scene, kForwardFromOrigin, 50.0f, LayerMask::All()).size(), 1u);

    // Two of the four come back: the disabled collider and the child of the parent. The object
    // switched off itself and the destroyed one stay out, which leaves three with the visible
    // sphere.
    disabled.SetEnabled(true);
    parent.SetActive(true);
    const auto all = Physics::RaycastAll(scene, kForwardFromOrigin, 50.0f, LayerMask::All());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &disabled);
    EXPECT_EQ(all[1].collider, &underInactiveParent);
}

// Runs a step of a test inside a frame's Update, once.
struct MidFrame : Component {
    // May stay empty, in which case Update does nothing.
    std::function<void()> step;
    void Update() override {
        // The step is taken out of the member before it is called, so later frames find it empty
        // and do not repeat it. The check comes first because calling an empty std::function
        // throws.
        if (step) std::exchange(step, nullptr)();
    }
};

// Follows colliders through creation, copying and both kinds of destruction in the middle of a
// frame, then again between frames. The far sphere stays throughout as the fallback answer, so a
// collider that has gone shows up as "far".
TEST(Physics, CollidersCountFromTheMomentTheyComeUntilTheyGo) {
    Scene scene;
    AddSphere(scene, "far", {0, 0, 9}, 0.5f);
    // Returns the name as a string of its own, so the recorded answers remain valid after the
    // objects they came from are destroyed.
    const auto nearest = [&scene] {
        RaycastHit hit;
        if (!Physics::Raycast(scene, kForwardFromOrigin, 50.0f, LayerMask::All(), hit))
            return std::string("nothing");
        return hit.collider->gameObject().Name();
    };
    std::vector<std::string> seen;
    SphereCollider* added = nullptr;
    // The step captures locals by reference. That holds because it runs inside the Step call
    // below, while they are all still alive.
    scene.CreateObject("probe").AddComponent<MidFrame>().step = [&] {
        added = &AddSphere(scene, "added", {0, 0, 5}, 0.5f);
        seen.push_back(nearest());
        // The new name is what tells the copy apart in the results, and the move to z 3 puts its
        // surface at 2.5, ahead of the original at 4.5.
        GameObject& copy = scene.Instantiate(added->gameObject());
        copy.SetName("copy");
        copy.transform().SetPosition({0, 0, 3});
        seen.push_back(nearest());
        // Takes effect at once, unlike Destroy below: the next cast already finds the original
        // again. The reference to the copy must not be used after this.
        scene.DestroyImmediate(copy);
        seen.push_back(nearest());
        scene.Destroy(*added);  // the component alone: it goes when the frame ends
        seen.push_back(nearest());
    };
    // Runs the step during Update and then ends the frame, which is when the collider passed to
    // Destroy leaves.
    scene.Step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"added", "copy", "added", "added"}));
    EXPECT_EQ(nearest(), "far") << "the destroyed collider is gone after the frame";

    // Between frames the same holds: creating, switching off, switching on and destroying at once
    // each show in the very next cast.
    SphereCollider& again = AddSphere(scene, "again", {0, 0, 4}, 0.5f);
    EXPECT_EQ(nearest(), "again");
    again.gameObject().SetActive(false);
    EXPECT_EQ(nearest(), "far");
    again.gameObject().SetActive(true);
    EXPECT_EQ(nearest(), "again");
    scene.DestroyImmediate(again.gameObject());
    EXPECT_EQ(nearest(), "far");
}

// Three identical spheres are all hit at distance 4, so only the tie rule decides. They become
// available in the reverse of their creation order: third from the start, second when its holder
// is switched on, and first when it is enabled last. The results must still follow creation order.
TEST(Physics, EqualDistancesGoToTheColliderCreatedFirstEvenIfItCameLater) {
    Scene scene;
    SphereCollider& first = AddSphere(scene, "first", {0, 0, 5}, 1.0f);
    first.SetEnabled(false);
    GameObject& holder = scene.CreateObject("holder");
    holder.SetActive(false);
    SphereCollider& second = AddSphere(scene, "second", {0, 0, 5}, 1.0f);
    second.transform().SetParent(&holder.transform());
    SphereCollider& third = AddSphere(scene, "third", {0, 0, 5}, 1.0f);
    holder.SetActive(true);
    first.SetEnabled(true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, kForwardFromOrigin, 50.0f, LayerMask::All(), hit));
    EXPECT_EQ(hit.collider, &first);
    const auto all = Physics::RaycastAll(scene, kForwardFromOrigin, 50.0f, LayerMask::All());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &first);
    EXPECT_EQ(all[1].collider, &second);
    EXPECT_EQ(all[2].collider, &third);
}

// The origin lies inside both the sphere of radius 1 and the box, which spans z -1 to 2. The
// surfaces where the ray leaves them, at 1 and 2, must not be reported either, so the sphere ahead
// is the first hit.
TEST(Physics, RaysStartingInsideAColliderDoNotHitIt) {
    Scene scene;
    AddSphere(scene, "around the origin", {0, 0, 0}, 1.0f);
    AddBox(scene, "box around the origin", {0, 0, 0.5f}, Vector3(3.0f));
    SphereCollider& ahead = AddSphere(scene, "ahead", {0, 0, 5}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, kForwardFromOrigin, 50.0f, LayerMask::All(), hit));
    EXPECT_EQ(hit.collider, &ahead);
}

// A zero vector cannot be scaled to length 1. The target spans z 0.1 to 0.3 and does not contain
// the origin, so the miss comes from the direction and not from starting inside.
TEST(Physics, AZeroDirectionHitsNothing) {
    Scene scene;
    AddSphere(scene, "target", {0, 0, 0.2f}, 0.1f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(scene, Ray({0, 0, 0}, {0, 0, 0}), 50.0f, LayerMask::All(), hit));
}

// The centre offset is scaled axis by axis, while the radius takes the largest absolute scale,
// here 0.5 * 3 = 1.5. The front surface is then at 12 - 1.5 = 10.5.
TEST(SphereCollider, CentreAndRadiusFollowTheTransformAndLossyScale) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalScale({1, 1, 2});
    SphereCollider& sphere = AddSphere(scene, "sphere", {0, 0, 0}, 0.5f);
    sphere.transform().SetParent(&parent.transform(), false);
    sphere.transform().SetLocalPosition({0, 0, 5});  // world z 10 through the parent
    sphere.transform().SetLocalScale({1, -3, 1});    // lossy (1, -3, 2): radius takes |-3|
    sphere.center = {0, 0, 1};                       // world offset 2 along z

    ExpectNear(sphere.WorldCenter(), {0, 0, 12});
    EXPECT_NEAR(sphere.WorldRadius(), 1.5f, kTolerance);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(scene, kForwardFromOrigin, 50.0f, LayerMask::All(), hit));
    EXPECT_NEAR(hit.distance, 10.5f, kTolerance);
    ExpectNear(hit.normal, {0, 0, -1});

    // Grazing from the side: 1.4 off the centre still hits, 1.6 off misses.
    EXPECT_TRUE(Physics::Raycast(scene, Ray({1.4f, 0, 0}, {0, 0, 1}), 50.0f, LayerMask::All(), hit));
    EXPECT_FALSE(Physics::Raycast(scene, Ray({1.6f, 0, 0}, {0, 0, 1}), 50.0f, LayerMask::All(), hit));
}

TEST(BoxCollider, IsAnOrientedBoxUsingRotationScaleAndCentre) {
    Scene scene;
    BoxCollider& box = AddBox(scene, "box", {0, 0, 10}, Vector3(1.0f));
    box.transform().SetRotation(Euler(0, 45, 0));
    box.transform().SetLocalScale({2, 2, 1});
    box.center = {0, 1, 0};
    // The box's own axes in the world: +90 about Y turns +Z into +X, so 45 splits them.
    const Vector3 axisX(kHalfSqrt2, 0, -kHalfSqrt2);
    const Vector3 axisZ(kHalfSqrt2, 0, kHalfSqrt2);
    const Vector3 centre(0, 2, 10);  // the local centre is scaled by 2 along y
    ExpectNear(box.WorldCenter(), centre);
    // Half of size times scale: (1, 1, 1) * (2, 2, 1) / 2. Rotation plays no part, since these are
    // measured along the box's own axes.
    ExpectNear(box.WorldHalfExtents(), {1, 1, 0.5f});

    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // In the oblique case the ray passes the x face's plane at 10 - 1.414 = 8.586, still outside
    // the box, and enters at the later -Z plane, 0.5 / cos 45 = 0.707 before the centre. The ray
    // beside the short axis is 0.6 off with a half extent of 0.5, and the one at y 0.5 passes
    // under a bottom at y 1.
    const Case cases[] = {
        // From the origin's side along +Z: the -Z face comes first (the x face at 10 − √2).
        {"oblique onto the -Z face", Ray({0, 2, 0}, {0, 0, 1}), true, 10.0f - kHalfSqrt2, -axisZ},
        {"along the long axis", Ray(centre + axisX * 5.0f, -axisX), true, 4.0f, axisX},
        {"along the short axis", Ray(centre + axisZ * 5.0f, -axisZ), true, 4.5f, axisZ},
        {"from below", Ray(centre - Vector3(0, 5, 0), {0, 1, 0}), true, 4.0f, {0, -1, 0}},
        {"beside the short axis", Ray(centre + axisX * 5.0f + axisZ * 0.6f, -axisX), false, 0, {}},
        {"under the raised centre", Ray({0, 0.5f, 0}, {0, 0, 1}), false, 0, {}},
        {"pointing away", Ray(centre + axisX * 5.0f, axisX), false, 0, {}},
        {"from inside", Ray(centre, {0, 0, 1}), false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // Asks the collider directly, without a scene query. A wrong answer ends the test, because
        // the hit's fields are checked only for a reported hit.
        ASSERT_EQ(box.Raycast(c.ray, 50.0f, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_EQ(hit.collider, &box);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
        ExpectNear(hit.normal, c.normal);
    }
}

TEST(Plane, RaycastReportsWhereARayMeetsIt) {
    // The first argument is the normal and the second a point on the plane. The stored distance
    // satisfies normal · point + distance = 0, which gives -1 for a floor at y 1.
    const Plane floor(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal normalised
    ExpectNear(floor.normal, {0, 1, 0});
    EXPECT_FLOAT_EQ(floor.distance, -1.0f);

    struct Case {
        const char* what;
        Ray ray;
        bool hits;
        float enter;
    };
    // The slanted ray drops 4 units at 45 degrees, so it travels 4 * 1.414 = 5.657. A plane behind
    // the start is no hit but still reports its negative distance, and a start on the plane
    // reports 0 and no hit.
    const Case cases[] = {
        {"straight down", Ray({0, 5, 0}, {0, -1, 0}), true, 4.0f},
        {"slanted", Ray({0, 5, 0}, {1, -1, 0}), true, 4.0f * std::sqrt(2.0f)},
        {"from below", Ray({3, 0, 3}, {0, 1, 0}), true, 1.0f},
        {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
        {"pointing away", Ray({0, 5, 0}, {0, 1, 0}), false, -4.0f},
        {"starting on it", Ray({2, 1, 0}, {0, -1, 0}), false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value no case expects, which shows that the call writes its output on a miss too.
        float enter = 123.0f;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hits);
        EXPECT_NEAR(enter, c.enter, kTolerance);
        if (c.hits) {
            EXPECT_NEAR(c.ray.GetPoint(enter).y, 1.0f, kTolerance);
        }
    }
}

// The normal becomes (0.707, 0.707, 0). From the plane's point (1, 0, 0) to (2, 1, 0) is (1, 1,
// 0), and its dot product with the normal is 1.414. Going back that far along the normal gives the
// closest point, (1, 0, 0) again.
TEST(Plane, DistanceToAPointIsSignedByTheNormal) {
    const Plane tilted(Vector3(1, 1, 0), Vector3(1, 0, 0));
    EXPECT_NEAR(tilted.GetDistanceToPoint({1, 0, 0}), 0.0f, kTolerance);
    EXPECT_NEAR(tilted.GetDistanceToPoint({2, 1, 0}), std::sqrt(2.0f), kTolerance);
    EXPECT_NEAR(tilted.GetDistanceToPoint({0, 0, 5}), -kHalfSqrt2, kTolerance);
    EXPECT_TRUE(tilted.GetSide({2, 1, 0}));
    ExpectNear(tilted.ClosestPointOnPlane({2, 1, 0}), {1, 0, 0});
}

// Layer 0 is named "Default" without being defined. Lookups of something unknown answer softly,
// with -1 or an empty name.
TEST(Layers, NamesLayersAndBuildsMasks) {
    Layers layers;
    layers.Define(8, "Machines");
    layers.Define(9, "Products");
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("Machines"), 8);
    EXPECT_EQ(layers.NameToLayer("Tips"), -1);
    EXPECT_EQ(layers.LayerToName(9), "Products");
    EXPECT_EQ(layers.LayerToName(10), "");
    EXPECT_EQ(layers.GetMask({"Machines", "Products"}), LayerMask::Of(8) | LayerMask::Of(9));
    EXPECT_TRUE(layers.GetMask({"Machines"}).Contains(8));
    EXPECT_FALSE(layers.GetMask({"Machines"}).Contains(9));

    // Building a mask from an unknown name throws where NameToLayer returns -1. Define rejects a
    // number past 31, a name already given to another layer, and an empty name.
    EXPECT_THROW(layers.GetMask({"Tips"}), std::invalid_argument);
    EXPECT_THROW(layers.Define(32, "Tips"), std::invalid_argument);
    EXPECT_THROW(layers.Define(10, "Machines"), std::invalid_argument);
    EXPECT_THROW(layers.Define(10, ""), std::invalid_argument);
}

}  // namespace
}  // namespace engine
