/*
 * Checks what references to scene objects read after their target is destroyed, after another
 * object may have taken its place, and after the tree that holds them is copied, and how searches
 * treat inactive objects. Holder is the payload: references to an object, a transform and a list
 * of components are set on it in a template tree, then read back from the copy. Each test builds
 * its own Scene, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace engine {
namespace {

class Holder : public Component {
public:
    Ref<GameObject> target;
    Ref<Transform> targetTransform;
    std::vector<Ref<Holder>> friends;
    int value = 0;
};

TEST(Ref, ReadsEmptyOnlyOnceTheFrameEnds) {
    Scene scene;
    GameObject& go = scene.CreateObject("doomed");
    Ref<GameObject> ref(go);
    scene.Destroy(go);
    EXPECT_TRUE(ref) << "deferred: still there for the rest of the frame";
    EXPECT_TRUE(go.IsDestroyed());
    // The step carries out the deferred destruction, so the ref that still read true above is now
    // empty, and dereferencing it throws instead of giving a dangling object.
    scene.Step(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(*ref, DeadReferenceError);
}

TEST(Ref, ReusedSlotDoesNotResurrectAStaleRef) {
    Scene scene;
    Ref<GameObject> stale(scene.CreateObject("first"));
    // Takes effect at once, without a step, so the first object's place is free before the second
    // object is created.
    scene.DestroyImmediate(*stale);
    GameObject& second = scene.CreateObject("second");
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<GameObject>(second));
}

TEST(Ref, ComparesByIdentity) {
    Scene scene;
    GameObject& a = scene.CreateObject("same");
    GameObject& b = scene.CreateObject("same");
    EXPECT_EQ(Ref<GameObject>(a), Ref<GameObject>(a));
    EXPECT_NE(Ref<GameObject>(a), Ref<GameObject>(b));
    EXPECT_EQ(Ref<GameObject>(), nullptr);
}

TEST(Instantiate, RemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
    // The template has its own scene, so the copy also crosses from one scene to another.
    Scene templates("templates", true);
    Scene scene;
    GameObject& outside = scene.CreateObject("outside");

    GameObject& root = templates.CreateObject("root");
    GameObject& child = templates.CreateObject("child", &root.transform());
    auto& rootHolder = root.AddComponent<Holder>();
    auto& childHolder = child.AddComponent<Holder>();
    rootHolder.target = &child;
    rootHolder.targetTransform = &child.transform();
    // One element points at the child's component and one back at this holder itself, so remapping
    // has to reach inside a vector and cope with a cycle.
    rootHolder.friends = {&childHolder, &rootHolder};
    rootHolder.value = 7;
    childHolder.target = &outside;
    child.transform().SetLocalPosition({1, 2, 3});

    GameObject& copy = scene.Instantiate(root, Vector3(10, 0, 0), Euler(0, 90, 0));
    auto* copyHolder = copy.GetComponent<Holder>();
    // Stops the test here on failure, since the checks below dereference the pointer.
    ASSERT_NE(copyHolder, nullptr);
    GameObject& copyChild = copy.transform().GetChild(0).gameObject();

    EXPECT_EQ(copyHolder->value, 7);
    EXPECT_EQ(copyHolder->target.Get(), &copyChild);
    EXPECT_EQ(copyHolder->targetTransform.Get(), &copyChild.transform());
    ASSERT_EQ(copyHolder->friends.size(), 2u);
    EXPECT_EQ(copyHolder->friends[0].Get(), copyChild.GetComponent<Holder>());
    EXPECT_EQ(copyHolder->friends[1].Get(), copyHolder);
    EXPECT_EQ(copyChild.GetComponent<Holder>()->target.Get(), &outside) << "references out of the tree stay";
    EXPECT_EQ(rootHolder.target.Get(), &child) << "the original is untouched";
    EXPECT_NEAR(copy.transform().Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(copyChild.transform().LocalPosition().y, 2.0f, 1e-5f);
}

TEST(Instantiate, ComponentOverloadReturnsTheCopiesComponent) {
    Scene scene;
    GameObject& original = scene.CreateObject("original");
    auto& holder = original.AddComponent<Holder>();
    holder.value = 3;
    Holder& copy = scene.Instantiate(holder);
    EXPECT_NE(&copy, &holder);
    EXPECT_EQ(copy.value, 3);
    EXPECT_EQ(&copy.gameObject().transform().Root(), &copy.transform());
}

TEST(Find, SearchesIncludeInactiveOnlyWhenAsked) {
    Scene scene;
    GameObject& root = scene.CreateObject("Level");
    GameObject& machines = scene.CreateObject("Machines", &root.transform());
    GameObject& coffee = scene.CreateObject("Coffee", &machines.transform());
    coffee.AddComponent<Holder>();
    // Coffee itself stays active; an inactive parent is enough to hide it from searches by type,
    // while a path given to Find still reaches it.
    machines.SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(scene.FindObjectOfType<Holder>(true), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Holder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Holder>(true), nullptr);
    EXPECT_EQ(scene.Find("Level/Machines/Coffee"), &coffee);
    EXPECT_EQ(scene.Find("Level/Nope"), nullptr);
    EXPECT_EQ(coffee.GetComponentInParent<Holder>(), coffee.GetComponent<Holder>());
}

}  // namespace
}  // namespace engine
