/*
 * Exercises the lookup of a scene component through Instance(), with a small component that counts
 * its Initialize calls. Each test builds its own scene, adds components, asks for the instance and
 * checks which one came back. The tests share the Counted type, so in one process an instance left
 * from an earlier scene must not be returned in the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/core/SceneSingleton.h"

namespace Brimvale {
namespace {

struct Counted : SceneSingleton<Counted> {
    int initializeCalls = 0;
    void Initialize() override {
        // The override replaces the base version, so the base's own set-up runs only through this
        // call.
        SceneSingleton<Counted>::Initialize();
        ++initializeCalls;
    }
};

TEST(SceneSingleton, IsFoundOnFirstRequestAndInitialisedOnce) {
    engine::Scene scene;
    auto& only = scene.CreateObject("Service").AddComponent<Counted>();
    EXPECT_FALSE(only.isInitialized) << "nothing happens before the first request";
    EXPECT_EQ(Counted::Instance(), &only);
    EXPECT_EQ(Counted::Instance(), &only);
    EXPECT_EQ(only.initializeCalls, 1);
    EXPECT_TRUE(only.isInitialized);
}

TEST(SceneSingleton, SearchesAgainOnceItsObjectIsGone) {
    engine::Scene scene;
    engine::GameObject& first = scene.CreateObject("First");
    // Two statements: within one ASSERT_EQ the order of its arguments is unspecified, and
    // Instance() searched before the component existed (as aarch64's g++ orders it) finds nothing.
    auto& firstCounted = first.AddComponent<Counted>();
    ASSERT_EQ(Counted::Instance(), &firstCounted);
    auto& second = scene.CreateObject("Second").AddComponent<Counted>();
    EXPECT_EQ(Counted::Instance()->gameObject().Name(), "First") << "the stored instance wins while it lives";
    // Existing is not enough to be initialised: the count stays 0 until Instance() picks this
    // component.
    EXPECT_EQ(second.initializeCalls, 0);

    scene.Destroy(first);
    scene.Step(1.0f / 60);
    EXPECT_EQ(Counted::Instance(), &second);
    EXPECT_EQ(second.initializeCalls, 1);
}

TEST(SceneSingleton, YieldsNothingWithoutAnActiveComponent) {
    engine::Scene scene;
    engine::GameObject& hidden = scene.CreateObject("Hidden");
    auto& inactive = hidden.AddComponent<Counted>();
    hidden.SetActive(false);
    EXPECT_EQ(Counted::Instance(), nullptr);
    EXPECT_EQ(inactive.initializeCalls, 0);
    hidden.SetActive(true);
    EXPECT_EQ(Counted::Instance(), &inactive) << "nothing was remembered from the failed search";
}

}  // namespace
}  // namespace Brimvale
