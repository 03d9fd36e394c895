/*
 * Checks that local and world placement agree through a parent's move, turn and scale, and that
 * changes of parent and sibling order keep the tree consistent. The tests set one side of the pose
 * and read the other, so both directions of the conversion are covered.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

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
    // The child's local z of 1 is doubled by the scale and turned onto x by the 90 degrees about
    // y, giving 1 + 2 = 3.
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    child.SetPosition({1, 4, 0});
    // The way back: the world offset from the parent is (0, 4, 0), the turn about y leaves it
    // alone, and the scale of 2 halves it.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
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
    // The world size stays 1 under a parent scaled by 2, so the local scale has to become one
    // half.
    ExpectNear(a.LossyScale(), {1, 1, 1});

    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 1, 1});
    // With the local pose kept, the world position moves: 5 + 2 * 1 = 7 on x and 2 * 1 = 2 on y
    // and z.
    ExpectNear(b.Position(), {7, 2, 2});
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(&parent.GetChild(0), &a) << "children keep the order they were added in";
    EXPECT_EQ(scene.RootTransforms().size(), 1u);

    // Without the second argument the world placement is kept, as the position check below shows.
    b.SetParent(nullptr);
    EXPECT_EQ(scene.RootTransforms().size(), 2u);
    ExpectNear(b.Position(), {7, 2, 2});
}

TEST(Transform, RefusesToBecomeItsOwnAncestor) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    Transform& child = scene.CreateObject("child", &parent).transform();
    // The request is ignored without an exception; accepting it would close a loop in the parent
    // chain.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    Scene scene;
    Transform& t = scene.CreateObject("looker").transform();
    t.SetPosition({0, 0, 0});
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
    first.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &second);
    EXPECT_EQ(first.SiblingIndex(), 1u);
    EXPECT_EQ(parent.Find("first"), &first);
}

}  // namespace
}  // namespace engine
