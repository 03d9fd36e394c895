/*
 * Checks the animator by stepping a real scene at a fixed 1/60 s and noting which animation events
 * reach which receiver, and in which frame. The fixture gives one object a looping and a
 * non-looping state of 0.5 s each; a test adds timed events, plays a state, steps the scene, then
 * inspects the shared list that the recorders write to. Since time moves through Steps, an event
 * time turns directly into a frame number: time times 60, rounded up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "tests/common/ExpectedLog.h"

namespace engine {
namespace {

// One step is about 16.7 ms, so a 0.5 s state lasts 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

struct Heard {
    std::string receiver;
    std::string operation;
    std::int64_t frame;
    // Member-wise equality lets a test compare a whole list at once, which pins receiver,
    // operation, frame and order together.
    friend bool operator==(const Heard&, const Heard&) = default;
};

class Recorder : public Component, public AnimationEventReceiver {
public:
    Recorder(std::string label, std::vector<Heard>& heard) : _label(std::move(label)), _heard(&heard) {}

    std::function<void(std::string_view)> onEvent;

    void OnAnimationEvent(std::string_view operation) override {
        // Logged before the callback runs, so the entry exists even when onEvent destroys this
        // component. The list is the fixture's, so it can still be read afterwards.
        _heard->push_back({_label, std::string(operation), scene().time().FrameCount()});
        if (onEvent) onEvent(operation);
    }

private:
    std::string _label;
    std::vector<Heard>* _heard;
};

// Plays a state from its Update in a chosen frame, as game code does.
class PlaysInFrame : public Component {
public:
    PlaysInFrame(Animator& animator, std::int64_t frame, std::string state)
        : _animator(animator), _frame(frame), _state(std::move(state)) {}

protected:
    void Update() override {
        // The count is already that of the running frame, so Play takes effect within it.
        if (time().FrameCount() == _frame) _animator->Play(_state);
    }

private:
    Ref<Animator> _animator;
    std::int64_t _frame;
    std::string _state;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : box(scene.CreateObject("PresentBox")), animator(box.AddComponent<Animator>()) {
        // Added first, so this is the state that plays when a test does not call Play.
        animator.AddState("Closed", 0.5f, true);
        animator.AddState("Open", 0.5f, false);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }

    // Must stay declared before box and animator: both are references into the scene, and members
    // are initialised in declaration order.
    Scene scene;
    GameObject& box;
    Animator& animator;
    std::vector<Heard> heard;
};

TEST_F(AnimatorTest, AnEventFiresOnceInTheFrameItsTimeIsReached) {
    // 0.26 s lies between frame 15 (0.25 s) and frame 16 (0.2667 s).
    animator.AddEvent("Open", 0.26f, "PresentBox");
    box.AddComponent<Recorder>("first", heard);
    box.AddComponent<Recorder>("second", heard);
    // Neither this disabled receiver nor the one on the child object may show up in the list.
    // Events go to the enabled receivers on the animator's own object, in the order they were
    // added.
    box.AddComponent<Recorder>("disabled", heard).SetEnabled(false);
    GameObject& child = scene.CreateObject("child", &box.transform());
    child.AddComponent<Recorder>("child", heard);

    animator.Play("Open");
    Steps(60);
    const std::vector<Heard> expected = {{"first", "PresentBox", 16}, {"second", "PresentBox", 16}};
    EXPECT_EQ(heard, expected);
}

TEST_F(AnimatorTest, PlayingFromAnUpdateCountsThatFrame) {
    animator.AddEvent("Open", 0.26f, "PresentBox");
    box.AddComponent<Recorder>("box", heard);
    scene.CreateObject("game").AddComponent<PlaysInFrame>(animator, 10, "Open");
    Steps(60);
    ASSERT_EQ(heard.size(), 1u);
    // Frame 10 itself counts as the first 1/60 s, so the sixteenth, in which 0.26 s is passed, is
    // 10 + 15 = 25. If the animator advanced before Update ran, this would be 26.
    EXPECT_EQ(heard[0].frame, 25);
}

TEST_F(AnimatorTest, EventsOfALoopingStateFireOncePerCycle) {
    // 0.11 s is 6.6 frames, so the event falls due in frame 7 and again every 30 frames.
    animator.AddEvent("Closed", 0.11f, "Rattle");   // frames 7, 37, 67
    // An event exactly at the state's length must not get lost as the cycle wraps. 70 frames hold
    // two full cycles and 10 frames of a third, hence two.
    animator.AddEvent("Closed", 0.5f, "CycleEnd");  // at the end of each cycle
    box.AddComponent<Recorder>("box", heard);
    Steps(70);
    EXPECT_EQ(animator.CurrentState(), "Closed") << "the first state of the table plays at Start";
    // The state time keeps growing across cycles: about 1.167 s here, not the 0.167 s reached
    // within the third cycle.
    EXPECT_NEAR(animator.StateTime(), 70 * kFrame, 1e-5f);
    std::vector<std::int64_t> rattles;
    int cycleEnds = 0;
    for (const Heard& h : heard) {
        if (h.operation == "Rattle") rattles.push_back(h.frame);
        if (h.operation == "CycleEnd") ++cycleEnds;
    }
    EXPECT_EQ(rattles, (std::vector<std::int64_t>{7, 37, 67}));
    EXPECT_EQ(cycleEnds, 2);
}

TEST_F(AnimatorTest, PlayingTheSameStateKeepsItsTimeAndPlayingAgainRearmsItsEvents) {
    animator.AddEvent("Open", 0.26f, "PresentBox");
    box.AddComponent<Recorder>("box", heard);
    animator.Play("Open");
    // 20 frames are 0.333 s, past the event, so it has fired once by now.
    Steps(20);
    // Playing the current state is not a restart. If it were, the time would fall back to 0 and
    // the event would fire again during the next 40 frames.
    animator.Play("Open");
    EXPECT_NEAR(animator.StateTime(), 20 * kFrame, 1e-5f);
    Steps(40);
    EXPECT_EQ(heard.size(), 1u) << "a finished state that does not loop stays quiet";

    // Going through another state makes the next Play of Open a fresh start with its event armed
    // again, and 16 frames are just enough to reach it.
    animator.Play("Closed");
    animator.Play("Open");
    Steps(16);
    EXPECT_EQ(heard.size(), 2u);

    animator.Play("Closed");
    animator.Play("Open");
    Steps(10);
    animator.Play("Closed");  // left before 0.26 s
    Steps(30);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AnimatorTest, AReceiverSwitchingStateDropsTheOldStatesRemainingEvents) {
    animator.AddEvent("Open", 0.05f, "First");
    animator.AddEvent("Open", 0.02f, "Earlier");  // kept in time order whatever the adding order
    animator.AddEvent("Open", 0.05f, "Second");
    Recorder& recorder = box.AddComponent<Recorder>("box", heard);
    // The handler changes state in the middle of the dispatch. Second is due at the same time as
    // First, but it belongs to the state just left, so it must not arrive.
    recorder.onEvent = [&](std::string_view operation) {
        if (operation == "First") animator.Play("Closed");
    };
    animator.Play("Open");
    Steps(3);  // 0.05 s: First and Second are both due in frame 3
    Steps(30);
    std::vector<std::string> operations;
    for (const Heard& h : heard) operations.push_back(h.operation);
    EXPECT_EQ(operations, (std::vector<std::string>{"Earlier", "First"}));
    EXPECT_EQ(animator.CurrentState(), "Closed");
}

TEST_F(AnimatorTest, AReceiverDestroyingTheObjectAtOnceEndsTheDispatch) {
    animator.AddEvent("Open", 0.05f, "Vanish");
    animator.AddEvent("Open", 0.05f, "Never");
    Recorder& recorder = box.AddComponent<Recorder>("box", heard);
    // The animator and the recorder being called both live on this box, so the dispatch has to
    // stop before Never. From here on the test looks the object up by name, because the box and
    // animator references no longer name live objects.
    recorder.onEvent = [&](std::string_view) { scene.DestroyImmediate(box); };
    animator.Play("Open");
    Steps(5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].operation, "Vanish");
    EXPECT_EQ(scene.Find("PresentBox"), nullptr);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsTime) {
    box.AddComponent<Recorder>("box", heard);
    animator.AddEvent("Open", 0.26f, "PresentBox");
    animator.Play("Open");
    Steps(10);
    animator.SetEnabled(false);
    Steps(30);
    EXPECT_NEAR(animator.StateTime(), 10 * kFrame, 1e-5f);
    EXPECT_TRUE(heard.empty());
    animator.SetEnabled(true);
    // 10 frames before the pause and 6 after it make the 16 that 0.26 s needs; the 30 disabled
    // ones do not count.
    Steps(6);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorTest, InstantiatedCopiesCarryTheirStatesAndEvents) {
    animator.AddEvent("Open", 0.26f, "PresentBox");
    Animator& copy = scene.Instantiate(animator);
    // Both recorders are added after the copy is made, so neither is carried over into it. The
    // original stays in Closed, which has no events, so the copy alone is heard.
    copy.gameObject().AddComponent<Recorder>("copy", heard);
    box.AddComponent<Recorder>("original", heard);
    copy.Play("Open");
    Steps(20);
    const std::vector<Heard> expected = {{"copy", "PresentBox", 16}};
    EXPECT_EQ(heard, expected);
}

TEST_F(AnimatorTest, UnknownStatesAndMisplacedEventsAreReported) {
    testing_support::ExpectedLog log;
    animator.Play("Open");
    animator.Play("Dancing");
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Dancing'"));

    animator.AddEvent("Dancing", 0.1f, "Spin");
    // 0.6 s lies beyond the state's 0.5 s, so this is refused with an error, like the event for an
    // unknown state above. Playing an unknown state gives a warning instead and leaves the current
    // one running.
    animator.AddEvent("Open", 0.6f, "TooLate");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // States keep the order they were added in, so index 1 is Open.
    EXPECT_TRUE(animator.states[1].events.empty());
}

TEST_F(AnimatorTest, BoolParametersReadFalseUntilSet) {
    EXPECT_FALSE(animator.GetBool("Won"));
    animator.SetBool("Won", true);
    EXPECT_TRUE(animator.GetBool("Won"));
    animator.SetBool("Won", false);
    EXPECT_FALSE(animator.GetBool("Won"));
}

}  // namespace
}  // namespace engine
