// The order in which the scene calls components: the contract the game code leans on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Calls* calls = nullptr, std::string tag = "p") : calls_(calls), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* what) {
        if (calls_) calls_->push_back(tag_ + "." + what);
    }
    Calls* calls_;
    std::string tag_;
};

constexpr float kFrame = 1.0f / 60.0f;

TEST(Lifecycle, FullOrderForAnActiveObject) {
    Calls calls;
    Scene scene;
    GameObject& go = scene.CreateObject("probe");
    go.AddComponent<Probe>(&calls);
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable"}));
    scene.Step(kFrame);
    scene.Step(kFrame);
    scene.Destroy(go);
    EXPECT_EQ(calls.back(), "p.LateUpdate") << "destruction waits for the end of the frame";
    scene.Step(kFrame);
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.Update",
                            "p.LateUpdate", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateFirstUpdatesNextFrame) {
    Calls calls;
    Scene scene;
    auto& spawner = scene.CreateObject("spawner").AddComponent<Probe>(&calls, "a");
    bool spawned = false;
    spawner.onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        scene.CreateObject("child").AddComponent<Probe>(&calls, "b");
    };
    scene.Step(kFrame);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    calls.clear();
    scene.Step(kFrame);
    EXPECT_EQ(calls, (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
    Calls calls;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    parent.AddComponent<Probe>(&calls, "parent");
    child.AddComponent<Probe>(&calls, "child");
    scene.Step(kFrame);
    calls.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(calls, (Calls{"parent.OnDisable", "child.OnDisable"}));
    calls.clear();
    scene.Step(kFrame);
    EXPECT_TRUE(calls.empty()) << "inactive objects do not update";

    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"parent.OnEnable", "child.OnEnable"}));
}

TEST(Lifecycle, AwakeWaitsUntilTheObjectIsFirstActive) {
    Calls calls;
    Scene scene;
    GameObject& go = scene.CreateObject("late");
    go.SetActive(false);
    auto& probe = go.AddComponent<Probe>(&calls);
    probe.SetEnabled(false);
    EXPECT_TRUE(calls.empty());
    go.SetActive(true);
    EXPECT_EQ(calls, (Calls{"p.Awake"})) << "a disabled component still wakes";
    probe.SetEnabled(true);
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    Calls calls;
    Scene scene;
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& go = scene.CreateObject("go");
    go.AddComponent<Probe>(&calls);
    calls.clear();
    go.transform().SetParent(&hidden.transform());
    EXPECT_EQ(calls, (Calls{"p.OnDisable"}));
}

TEST(Lifecycle, DormantSceneMakesNoCalls) {
    Calls calls;
    Scene templates("templates", /*dormant=*/true);
    templates.CreateObject("t").AddComponent<Probe>(&calls);
    templates.Step(kFrame);
    EXPECT_TRUE(calls.empty());
}

TEST(Lifecycle, DestroyingAChildWithItsParent) {
    Calls calls;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent.transform()).AddComponent<Probe>(&calls, "child");
    scene.Step(kFrame);
    calls.clear();
    scene.DestroyImmediate(parent);
    EXPECT_EQ(calls, (Calls{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

}  // namespace
}  // namespace engine
