// The order in which the scene calls components: the contract the game code leans on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Writes each callback it receives into a shared list as "tag.Callback", so one list shows the
// interleaving of several components. Without a list it records nothing.
class Probe : public Component {
public:
    explicit Probe(Calls* calls = nullptr, std::string tag = "p") : _calls(calls), _tag(std::move(tag)) {}
    // Runs after "Update" is recorded, so whatever the hook causes appears in the list behind this
    // component's own Update.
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
        if (_calls) _calls->push_back(_tag + "." + what);
    }
    // Not owned. The tests declare the list before the scene, so the scene goes first and a
    // callback made during its teardown would still have a list to write to.
    Calls* _calls;
    std::string _tag;
};

constexpr float kFrame = 1.0f / 60.0f;

TEST(Lifecycle, FullOrderForAnActiveObject) {
    Calls calls;
    Scene scene;
    GameObject& go = scene.CreateObject("probe");
    go.AddComponent<Probe>(&calls);
    // Both calls come from within AddComponent, before any Step; Start waits for the first frame.
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable"}));
    scene.Step(kFrame);
    scene.Step(kFrame);
    // The object stays in play for one more frame: the third Step still gives it Update and
    // LateUpdate, and then OnDisable and OnDestroy.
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
        // Without this the spawner would make another child in the second frame and spoil the list
        // compared there.
        if (spawned) return;
        spawned = true;
        scene.CreateObject("child").AddComponent<Probe>(&calls, "b");
    };
    scene.Step(kFrame);
    // The child wakes and is enabled inside a.Update, yet gets no Start, Update or LateUpdate in
    // this frame, although the LateUpdate pass had not begun.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                            "a.LateUpdate"}));
    calls.clear();
    scene.Step(kFrame);
    // Pending Starts run ahead of the whole Update pass, so b.Start comes before a.Update even
    // though a was created first.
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
    // The child's own flag is untouched by its parent; that is what lets it come back when the
    // parent is switched on again.
    EXPECT_TRUE(child.ActiveSelf());
    // The calls are made inside SetActive, without waiting for a Step, and go from the parent
    // down.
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
    // Switched off before the component is added, so AddComponent finds an inactive object and
    // makes no calls.
    go.SetActive(false);
    auto& probe = go.AddComponent<Probe>(&calls);
    // Disabling the component as well separates the two conditions: Awake needs an active object,
    // OnEnable also needs an enabled component.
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
    // The object's own flag is still on; it became inactive through its new parent alone, and
    // SetParent reports that at once.
    EXPECT_EQ(calls, (Calls{"p.OnDisable"}));
}

TEST(Lifecycle, DormantSceneMakesNoCalls) {
    Calls calls;
    Scene templates("templates", /*dormant=*/true);
    templates.CreateObject("t").AddComponent<Probe>(&calls);
    // Neither adding the component nor stepping the scene reaches it: not even Awake is recorded.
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
    // Unlike Destroy, this needs no Step: the callbacks have run and both objects are gone from
    // the count when it returns.
    scene.DestroyImmediate(parent);
    EXPECT_EQ(calls, (Calls{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Components with nothing to do in a pass drop out of it; the others keep creation order
// among themselves, however often they are switched off and on.
class LateOnly : public Component {
public:
    // Overrides no Update, so it can show up in the Start and LateUpdate passes alone.
    explicit LateOnly(Calls& calls) : _calls(&calls) {}

protected:
    void Start() override { _calls->push_back("late.Start"); }
    void LateUpdate() override { _calls->push_back("late.LateUpdate"); }

private:
    Calls* _calls;
};

TEST(Lifecycle, PassesKeepCreationOrderAcrossTogglesAndSkipWhatHasNothingToDo) {
    Calls calls;
    Scene scene;
    auto& a = scene.CreateObject("a").AddComponent<Probe>(&calls, "a");
    scene.CreateObject("late").AddComponent<LateOnly>(calls);
    auto& b = scene.CreateObject("b").AddComponent<Probe>(&calls, "b");
    scene.Step(kFrame);
    calls.clear();

    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    // The first-made component is switched on last. If switching on put a component at the end of
    // its pass, b would now update before a.
    a.SetEnabled(true);
    // Drops the OnDisable and OnEnable calls made by the toggles, leaving just the frame's passes
    // to compare.
    calls.clear();
    scene.Step(kFrame);
    EXPECT_EQ(calls, (Calls{"a.Update", "b.Update", "a.LateUpdate", "late.LateUpdate", "b.LateUpdate"}))
        << "switched back on, the first-made still goes first";
}

TEST(Lifecycle, SwitchedOnDuringAPassItIsVisitedOnlyIfThePassHasNotPassedIt) {
    Calls calls;
    Scene scene;
    auto& early = scene.CreateObject("early").AddComponent<Probe>(&calls, "early");
    auto& middle = scene.CreateObject("middle").AddComponent<Probe>(&calls, "middle");
    auto& late = scene.CreateObject("late").AddComponent<Probe>(&calls, "late");
    scene.Step(kFrame);
    early.SetEnabled(false);
    late.SetEnabled(false);
    calls.clear();

    // The hook runs when the Update pass stands at the middle component: the early one's place is
    // behind it, the late one's still ahead.
    middle.onUpdate = [&] {
        early.SetEnabled(true);
        late.SetEnabled(true);
    };
    scene.Step(kFrame);
    // early gets no Update in this frame but does get LateUpdate, a pass that had not begun when
    // it was enabled. No Start appears, since all three had theirs in the first Step.
    EXPECT_EQ(calls, (Calls{"middle.Update", "early.OnEnable", "late.OnEnable", "late.Update",
                            "early.LateUpdate", "middle.LateUpdate", "late.LateUpdate"}));
}

TEST(Lifecycle, StartRunsOnceHoweverOftenItIsSwitchedBeforeItsFirstFrame) {
    Calls calls;
    Scene scene;
    auto& probe = scene.CreateObject("p").AddComponent<Probe>(&calls);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    // Left disabled for the coming Step, so Start stays pending through that frame.
    probe.SetEnabled(false);
    scene.Step(kFrame);
    probe.SetEnabled(true);
    calls.clear();
    scene.Step(kFrame);
    scene.Step(kFrame);
    // Start appears once in two frames, in the first one the probe enters enabled, however many
    // times it was switched before.
    EXPECT_EQ(calls, (Calls{"p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"}));
}

TEST(Lifecycle, DestroyedNowDuringAPassIsNeitherVisitedNorTouched) {
    Calls calls;
    Scene scene;
    auto& killer = scene.CreateObject("killer").AddComponent<Probe>(&calls, "killer");
    auto& victim = scene.CreateObject("victim").AddComponent<Probe>(&calls, "victim");
    auto& self = scene.CreateObject("self").AddComponent<Probe>(&calls, "self");
    scene.Step(kFrame);
    calls.clear();
    // The victim was created after the killer, so its Update is still ahead in the running pass
    // when it is destroyed.
    killer.onUpdate = [&] { scene.DestroyImmediate(victim.gameObject()); };
    // Destroys the very object being visited, so the pass has to carry on from a component that is
    // gone.
    self.onUpdate = [&] { scene.DestroyImmediate(self.gameObject()); };
    scene.Step(kFrame);
    // The destroy callbacks sit directly behind the Update that caused them, victim.Update never
    // comes, and of the three only the killer reaches LateUpdate.
    EXPECT_EQ(calls, (Calls{"killer.Update", "victim.OnDisable", "victim.OnDestroy", "self.Update",
                            "self.OnDisable", "self.OnDestroy", "killer.LateUpdate"}));
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST(Lifecycle, DestroyingSomeKeepsTheRestInCreationOrder) {
    Calls calls;
    Scene scene;
    std::vector<Probe*> probes;
    probes.reserve(6);
    for (int i = 0; i < 6; ++i)
        probes.push_back(
            &scene.CreateObject("p" + std::to_string(i)).AddComponent<Probe>(&calls, std::to_string(i)));
    scene.Step(kFrame);
    scene.Destroy(probes[1]->gameObject());
    // Both requests take effect at the end of the next Step, which removes two objects from the
    // middle of the list together.
    scene.Destroy(probes[4]->gameObject());
    scene.Step(kFrame);
    EXPECT_EQ(scene.ObjectCount(), 4u);
    std::vector<Probe*> found = scene.FindObjectsOfType<Probe>();
    // Compares addresses, so the survivors must be the same components at the same places in
    // memory, not just equal in number and order.
    EXPECT_EQ(found, (std::vector<Probe*>{probes[0], probes[2], probes[3], probes[5]}));
    scene.CreateObject("p6").AddComponent<Probe>(&calls, "6");
    calls.clear();
    scene.Step(kFrame);
    // The newcomer's Start leads the frame, but its Update and LateUpdate come last because it was
    // created last.
    EXPECT_EQ(calls, (Calls{"6.Start", "0.Update", "2.Update", "3.Update", "5.Update", "6.Update",
                            "0.LateUpdate", "2.LateUpdate", "3.LateUpdate", "5.LateUpdate", "6.LateUpdate"}));
}

}  // namespace
}  // namespace engine
