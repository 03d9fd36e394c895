/*
 * Checks how local and world poses are worked out through a chain of parents, and how the chain
 * itself is changed. Each test builds a small tree in a fresh scene, moves or reparents something,
 * and compares what the transforms then answer with values worked out by hand or from the local
 * poses. World values are read through the parents, so a change high up must show in everything
 * below.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Compares by component, so a failure names the axis; the tolerance takes up float rounding in
// rotations and scales.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldPoseFollowsTheParentChain) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& child = scene.CreateObject("child", &parent).transform();
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2));
    child.SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: (0,0,1) doubled is (0,0,2), the quarter turn about y
    // makes it (2,0,0), and the parent's place adds (1,0,0).
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    child.SetPosition({1, 4, 0});
    // The same way backwards: (1,4,0) less the parent's (1,0,0) is (0,4,0), the turn about y
    // leaves that alone, and half of it is (0,2,0).
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

// The world matrix and its inverse are kept between questions: every way a transform or one above it can
// move must show in what the ones below answer next, exactly as if worked out afresh.
TEST(Transform, AKeptWorldMatrixFollowsEveryMoveAboveIt) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this pointer type. A move changes top or middle and
        // never the leaf itself, so the leaf has to learn of it from above.
        void (*move)(Transform& top, Transform& middle, Transform& other);
    };
    const Case cases[] = {
        {"local position",
         [](Transform& top, Transform&, Transform&) {
             top.SetLocalPosition({5, 0, 0});
         }},
        {"local rotation",
         [](Transform& top, Transform&, Transform&) { top.SetLocalRotation(Euler(0, 90, 0)); }},
        {"euler angles",
         [](Transform&, Transform& middle, Transform&) {
             middle.SetLocalEulerAngles({0, 0, 45});
         }},
        {"local scale", [](Transform& top, Transform&, Transform&) { top.SetLocalScale(Vector3(3)); }},
        {"world position",
         [](Transform&, Transform& middle, Transform&) {
             middle.SetPosition({0, 7, 0});
         }},
        {"world rotation",
         [](Transform&, Transform& middle, Transform&) { middle.SetRotation(Euler(30, 0, 0)); }},
        {"new parent, world kept",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, true); }},
        {"new parent, local kept",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); }},
        {"made a root", [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr, false); }},
        {"look at",
         [](Transform& top, Transform&, Transform&) {
             top.LookAt(Vector3{1, 2, 3});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Transform& top = scene.CreateObject("top").transform();
        Transform& middle = scene.CreateObject("middle", &top).transform();
        Transform& leaf = scene.CreateObject("leaf", &middle).transform();
        Transform& other = scene.CreateObject("other").transform();
        top.SetLocalPosition({1, 2, 3});
        middle.SetLocalPosition({0, 1, 0});
        leaf.SetLocalPosition({0, 0, 2});
        other.SetLocalPosition({-4, 0, 0});
        // With an offset and a scale of its own, this parent makes a move that keeps the local
        // pose visible in the leaf's world matrix.
        other.SetLocalScale(Vector3(2));
        // Without this question before the move there would be no kept result that could go stale,
        // and the case would prove nothing.
        static_cast<void>(leaf.WorldToLocalMatrix());  // both matrices kept from here on
        c.move(top, middle, other);
        Matrix4 afresh = TRS(leaf.LocalPosition(), leaf.LocalRotation(), leaf.LocalScale());
        // Each ancestor is multiplied in on the left, so the leaf's own pose applies first and the
        // root's last.
        for (const Transform* t = leaf.Parent(); t; t = t->Parent())
            afresh = TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale()) * afresh;
        // Equality without a tolerance: a kept matrix has to hold the very floats that a fresh
        // calculation gives.
        EXPECT_EQ(leaf.LocalToWorldMatrix(), afresh);
        EXPECT_EQ(leaf.WorldToLocalMatrix(), glm::inverse(afresh));
        // Column 3 of the matrix is its translation.
        ExpectNear(leaf.Position(), Vector3(afresh[3]));
    }
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalPose) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    parent.SetPosition({5, 0, 0});
    parent.SetLocalScale(Vector3(2));
    Transform& a = scene.CreateObject("a").transform();
    Transform& b = scene.CreateObject("b").transform();
    a.SetPosition({1, 1, 1});
    b.SetPosition({1, 1, 1});

    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {1, 1, 1});
    // Keeping the world placement rewrites the local pose: under a parent at x 5 with scale 2, the
    // local position becomes (-2, 0.5, 0.5) and the local scale 0.5, which gives 1 again in the
    // world.
    ExpectNear(a.LossyScale(), {1, 1, 1});

    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 1, 1});
    // The local (1,1,1) is kept, so the world position moves: doubled to (2,2,2), plus (5,0,0).
    ExpectNear(b.Position(), {7, 2, 2});
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(&parent.GetChild(0), &a) << "children keep the order they were added in";
    // Both children have left the list of roots, which leaves the parent.
    EXPECT_EQ(scene.RootTransforms().size(), 1u);

    b.SetParent(nullptr);
    EXPECT_EQ(scene.RootTransforms().size(), 2u);
    // Without the second argument SetParent keeps the world placement, so b stays where it was.
    ExpectNear(b.Position(), {7, 2, 2});
}

TEST(Transform, RefusesToBecomeItsOwnAncestor) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& child = scene.CreateObject("child", &parent).transform();
    // Accepting this would close a loop, and a walk up through the parents would never reach a
    // root. The refused call leaves both links as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    Scene scene;
    Transform& t = scene.CreateObject("looker").transform();
    t.SetPosition({0, 0, 0});
    // Forward is +Z when unrotated, so this asks for an exact half turn. The result has length 1
    // although the target is 5 away.
    t.LookAt(Vector3(0, 0, -5));
    ExpectNear(t.Forward(), {0, 0, -1});
    t.LookAt(Vector3(3, 0, 0));
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
}

TEST(Transform, SiblingOrderCanBeChanged) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& first = scene.CreateObject("first", &parent).transform();
    Transform& second = scene.CreateObject("second", &parent).transform();
    // Moves the object behind its siblings; references to both stay good, and Find still reaches
    // it by name at its new index.
    first.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &second);
    EXPECT_EQ(first.SiblingIndex(), 1u);
    EXPECT_EQ(parent.Find("first"), &first);
}

}  // namespace
}  // namespace engine
