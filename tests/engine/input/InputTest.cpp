// Raw input over frames: what keys, buttons, the pointer and touches read on each frame
// for what was injected before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A key or a mouse button, pressed and read the same way.
struct Device {
    // Used in failure messages, to tell which device a shared case failed on.
    std::string name;
    std::function<void(Input&)> press;
    std::function<void(Input&)> release;
    std::function<bool(const Input&)> down;
    std::function<bool(const Input&)> held;
    std::function<bool(const Input&)> up;
};

std::vector<Device> Devices() {
    // The functions built here outlive this call, so they capture the key by value; a reference to
    // the parameter would dangle. The button version below does the same.
    auto key = [](KeyCode k) {
        return Device{
            std::string("key ") + std::string(KeyName(k)), [k](Input& in) { in.InjectKeyDown(k); },
            [k](Input& in) { in.InjectKeyUp(k); },         [k](const Input& in) { return in.GetKeyDown(k); },
            [k](const Input& in) { return in.GetKey(k); }, [k](const Input& in) { return in.GetKeyUp(k); }};
    };
    auto button = [](int b) {
        return Device{"button " + std::to_string(b),
                      [b](Input& in) {
                          in.InjectPointerDown(b, {5.0f, 5.0f});
                      },
                      [b](Input& in) {
                          in.InjectPointerUp(b, {5.0f, 5.0f});
                      },
                      [b](const Input& in) { return in.GetMouseButtonDown(b); },
                      [b](const Input& in) { return in.GetMouseButton(b); },
                      [b](const Input& in) { return in.GetMouseButtonUp(b); }};
    };
    // Buttons 0 to 2 are the whole accepted range, so no button is left out.
    return {key(KeyCode::W), key(KeyCode::F11), button(0), button(1), button(2)};
}

// Per frame: the presses ('D') and releases ('U') injected before it, and what the frame
// reads: 'd' pressed this frame, 'h' held, 'u' released this frame.
struct PressCase {
    const char* what;
    // One string per frame, empty when nothing is injected. Needs as many entries as reads,
    // because the test walks this list and uses the same index for both.
    std::vector<std::string> injected;
    std::vector<std::string> reads;
};

// A key takes one change per frame and the rest waits. "DUDU" therefore needs four frames, reading
// "dh", "u", "dh", "u". A press while held or a release while up changes nothing and takes no
// frame of its own, so "DDD" reads as a single press.
const PressCase kPressCases[] = {
    {"press, hold, release", {"D", "", "", "U", ""}, {"dh", "h", "h", "u", ""}},
    {"press and release before one frame", {"DU", "", ""}, {"dh", "u", ""}},
    {"press, release, press before one frame", {"DUD", "", ""}, {"dh", "u", "dh"}},
    {"repeated presses while held", {"DDD", "D", "U"}, {"dh", "h", "u"}},
    {"release of what is not held", {"U", "UU"}, {"", ""}},
    {"release and press again before one frame", {"D", "UD", "", "U"}, {"dh", "u", "dh", "u"}},
    {"quick taps queue up", {"DUDU", "", "", "", ""}, {"dh", "u", "dh", "u", ""}},
};

// Appends in a fixed order, so a press reads "dh" and can be compared as text with the table.
std::string Reads(const Device& device, const Input& input) {
    std::string reads;
    if (device.down(input)) reads += 'd';
    if (device.held(input)) reads += 'h';
    if (device.up(input)) reads += 'u';
    return reads;
}

TEST(Input, PressesAndReleasesOverFrames) {
    for (const Device& device : Devices()) {
        for (const PressCase& c : kPressCases) {
            // A new scene per case, so no key held or queued by one case reaches the next.
            Scene scene;
            Input& input = scene.System<Input>();
            for (std::size_t frame = 0; frame < c.injected.size(); ++frame) {
                // Anything other than 'D' is taken as a release, so the table must hold no other
                // letters.
                for (char action : c.injected[frame]) (action == 'D' ? device.press : device.release)(input);
                scene.Step(kFrame);
                EXPECT_EQ(Reads(device, input), c.reads[frame])
                    << device.name << ", " << c.what << ", frame " << frame + 1;
            }
        }
    }
}

TEST(Input, KeysAndButtonsAreIndependent) {
    Scene scene;
    Input& input = scene.System<Input>();
    input.InjectKeyDown(KeyCode::A);
    input.InjectPointerDown(1, {0.0f, 0.0f});
    // B is not held, so this release is dropped and does not push the press after it into the next
    // frame.
    input.InjectKeyUp(KeyCode::B);
    input.InjectKeyDown(KeyCode::B);
    scene.Step(kFrame);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::B));
    EXPECT_FALSE(input.GetKey(KeyCode::C));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButton(2));
}

class Probe : public Component {
public:
    // Starts as a function that does nothing, because calling an empty std::function throws, and
    // the first step runs before the test sets its own.
    std::function<void()> onUpdate = [] {};
    std::function<void()> onLateUpdate = [] {};

protected:
    void Update() override { onUpdate(); }
    void LateUpdate() override { onLateUpdate(); }
};

TEST(Input, EventsInjectedDuringAFrameWaitForTheNext) {
    Scene scene;
    Input& input = scene.System<Input>();
    auto& probe = scene.CreateObject("probe").AddComponent<Probe>();
    scene.Step(kFrame);  // the probe starts

    // Starts as true, so the check after the step fails if LateUpdate did not run.
    bool heldInLateUpdate = true;
    // Presses in the middle of a frame. LateUpdate of that same frame must still read the key as
    // up, or components would disagree about it depending on their order.
    probe.onUpdate = [&] { input.InjectKeyDown(KeyCode::Space); };
    probe.onLateUpdate = [&] { heldInLateUpdate = input.GetKey(KeyCode::Space); };
    scene.Step(kFrame);
    EXPECT_FALSE(heldInLateUpdate);
    EXPECT_FALSE(input.GetKey(KeyCode::Space));

    // Stops the presses, so the one seen on the next step is the one queued earlier.
    probe.onUpdate = [] {};
    input.BeginFrame(scene.time().FrameCount());  // the same frame again changes nothing
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    scene.Step(kFrame);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(heldInLateUpdate);
}

TEST(Input, APointerFollowsItsEventsInOrder) {
    Scene scene;
    Input& input = scene.System<Input>();
    EXPECT_EQ(input.MousePosition(), Vector2(0.0f, 0.0f));
    input.InjectPointerMove({10.0f, 20.0f});
    input.InjectPointerMove({30.0f, 40.0f});
    scene.Step(kFrame);
    // Both moves belong to one frame and the later one wins.
    EXPECT_EQ(input.MousePosition(), Vector2(30.0f, 40.0f));

    // The release waits for the next frame, and so does the move after it.
    input.InjectPointerDown(0, {50.0f, 60.0f});
    input.InjectPointerUp(0, {70.0f, 80.0f});
    input.InjectPointerMove({90.0f, 100.0f});
    scene.Step(kFrame);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // The release cannot share a frame with its press, and the move behind it is held back too, so
    // the pointer stays at the press. The next frame applies both and ends at 90,100.
    EXPECT_EQ(input.MousePosition(), Vector2(50.0f, 60.0f));
    scene.Step(kFrame);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), Vector2(90.0f, 100.0f));
}

// One touch event as a test writes it.
struct TouchStep {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

// What one touch reads on one frame.
struct TouchRead {
    int finger;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
    // Compares floats exactly, which works because the cases use whole numbers whose sums and
    // differences have no rounding.
    friend bool operator==(const TouchRead&, const TouchRead&) = default;
};

std::string Describe(const std::vector<TouchRead>& touches) {
    // Indexed by the numeric value of the phase, so the names must stand in the order of the enum.
    static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string text;
    for (const TouchRead& t : touches)
        text += "[" + std::to_string(t.finger) + " " + kPhases[static_cast<int>(t.phase)] + " at " +
                std::to_string(t.position.x) + "," + std::to_string(t.position.y) + " moved " +
                std::to_string(t.delta.x) + "," + std::to_string(t.delta.y) + "] ";
    return text;
}

struct TouchCase {
    const char* what;
    // Must have as many frames as reads, since one index walks both lists.
    std::vector<std::vector<TouchStep>> injected;  // per frame
    std::vector<std::vector<TouchRead>> reads;     // per frame
};

using P = TouchPhase;
// Away from the origin, so a read that confuses a position with a delta does not match by chance.
const Vector2 kO{100.0f, 200.0f};
const Vector2 kZero{0.0f, 0.0f};

// Deltas are taken against the previous frame, not the previous event: moves to (1, 0) and then
// (4, -2) from the landing point read as one move of (4, -2). Going to (9, 9) and back leaves no
// difference and reads as resting. A second landing of a finger already down counts as a move,
// here by (2, 0), and events after its lift are dropped.
const TouchCase kTouchCases[] = {
    {"land, rest, move, lift",
     {{{0, P::Began, kO}}, {}, {{0, P::Moved, kO + Vector2(3, 4)}}, {{0, P::Ended, kO + Vector2(3, 4)}}, {}},
     {{{0, P::Began, kO, kZero}},
      {{0, P::Stationary, kO, kZero}},
      {{0, P::Moved, kO + Vector2(3, 4), Vector2(3, 4)}},
      {{0, P::Ended, kO + Vector2(3, 4), kZero}},
      {}}},
    {"land and lift before one frame",
     {{{0, P::Began, kO}, {0, P::Ended, kO}}, {}, {}},
     {{{0, P::Began, kO, kZero}}, {{0, P::Ended, kO, kZero}}, {}}},
    {"moves within a frame add up; moving back is resting",
     {{{0, P::Began, kO}},
      {{0, P::Moved, kO + Vector2(1, 0)}, {0, P::Moved, kO + Vector2(4, -2)}},
      {{0, P::Moved, kO + Vector2(9, 9)}, {0, P::Moved, kO + Vector2(4, -2)}},
      {{0, P::Canceled, kO}}},
     {{{0, P::Began, kO, kZero}},
      {{0, P::Moved, kO + Vector2(4, -2), Vector2(4, -2)}},
      {{0, P::Stationary, kO + Vector2(4, -2), kZero}},
      {{0, P::Canceled, kO, Vector2(-4, 2)}}}},
    {"touches keep their landing order when one lifts",
     {{{7, P::Began, kO}, {3, P::Began, kZero}}, {{7, P::Ended, kO}}, {}},
     {{{7, P::Began, kO, kZero}, {3, P::Began, kZero, kZero}},
      {{7, P::Ended, kO, kZero}, {3, P::Stationary, kZero, kZero}},
      {{3, P::Stationary, kZero, kZero}}}},
    {"landing again on the frame it lifted waits a frame",
     {{{0, P::Began, kO}}, {{0, P::Ended, kO}, {0, P::Began, kZero}}, {}},
     {{{0, P::Began, kO, kZero}}, {{0, P::Ended, kO, kZero}}, {{0, P::Began, kZero, kZero}}}},
    {"stray events: a move of no finger, a landing of a finger already down, a late move",
     {{{5, P::Moved, kO}, {5, P::Ended, kO}, {1, P::Began, kO}},
      {{1, P::Began, kO + Vector2(2, 0)}},
      {{1, P::Ended, kO}, {1, P::Moved, kZero}, {1, P::Ended, kZero}}},
     {{{1, P::Began, kO, kZero}},
      {{1, P::Moved, kO + Vector2(2, 0), Vector2(2, 0)}},
      {{1, P::Ended, kO, Vector2(-2, 0)}}}},
};

TEST(Input, TouchPhasesOverFrames) {
    for (const TouchCase& c : kTouchCases) {
        Scene scene;
        Input& input = scene.System<Input>();
        for (std::size_t frame = 0; frame < c.injected.size(); ++frame) {
            for (const TouchStep& step : c.injected[frame])
                input.InjectTouch(step.finger, step.phase, step.position);
            scene.Step(kFrame);
            std::vector<TouchRead> reads;
            for (const Touch& t : input.Touches())
                reads.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
            // Compares the whole list in order, so an extra touch or a changed landing order fails
            // too.
            EXPECT_EQ(reads, c.reads[frame]) << c.what << ", frame " << frame + 1 << ": " << Describe(reads);
            // Guards the loop below, which uses TouchCount to index the list.
            ASSERT_EQ(input.TouchCount(), static_cast<int>(reads.size()));
            // Compares addresses, so GetTouch has to return the listed touch itself and not a
            // copy.
            for (int i = 0; i < input.TouchCount(); ++i)
                EXPECT_EQ(&input.GetTouch(i), &input.Touches()[static_cast<std::size_t>(i)]);
        }
    }
}

TEST(Input, OutOfRangeInjectionsFailWhereTheyEnter) {
    Scene scene;
    Input& input = scene.System<Input>();
    int seen = 0;
    // Counts the events that were let through; it must stay at 0 over all the rejected calls
    // below.
    input.OnInjected.Add([&](const InputEvent&) { ++seen; });
    EXPECT_THROW(input.InjectPointerDown(3, kO), std::invalid_argument);
    EXPECT_THROW(input.InjectPointerUp(-1, kO), std::invalid_argument);
    // The count is one past the last valid key, the smallest value that has to be refused.
    EXPECT_THROW(input.InjectKeyDown(static_cast<KeyCode>(kKeyCodeCount)), std::invalid_argument);
    EXPECT_THROW(input.InjectTouch(0, static_cast<TouchPhase>(9), kO), std::invalid_argument);
    EXPECT_THROW(input.Inject({.kind = static_cast<InputEvent::Kind>(42)}), std::invalid_argument);
    EXPECT_EQ(seen, 0) << "a rejected event is neither recorded nor queued";
    // The frame has to pass without trouble, as none of the rejected events was queued.
    scene.Step(kFrame);

    // Reading out of range throws a different type from injecting out of range: out_of_range here,
    // invalid_argument above.
    EXPECT_THROW(input.GetMouseButton(3), std::out_of_range);
    EXPECT_THROW(input.GetKey(static_cast<KeyCode>(-1)), std::out_of_range);
    // No touch was accepted, so even index 0 is past the end.
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);
}

struct Snapshot {
    bool pointerDown, pointerUp, keyHeld;
    Vector2 pointer;
    std::vector<TouchRead> touches;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// A recorder notes each event with the frame it is due; injecting the same events before
// the same frames into a fresh scene reads the same on every frame.
TEST(Input, ARecordingReplaysToTheSameFrames) {
    // Pairs the event with the frame it was handed over for, which is what the replay needs to
    // inject it at the same point.
    struct Recorded {
        std::int64_t frame;
        InputEvent event;
    };
    // Reads just the button, key, pointer and touches that the recording uses, so a difference in
    // them shows as unequal snapshots.
    auto snapshot = [](const Input& in) {
        Snapshot s{
            in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), in.GetKey(KeyCode::F), in.MousePosition(), {}};
        for (const Touch& t : in.Touches())
            s.touches.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
        return s;
    };
    constexpr int kFrames = 6;

    std::vector<Recorded> recording;
    std::vector<Snapshot> live;
    {
        Scene scene;
        Input& input = scene.System<Input>();
        // PendingFrame is read while the event is being injected, before the step moves it on, so
        // the three events before the first step are noted for frame 1.
        input.OnInjected.Add([&](const InputEvent& e) { recording.push_back({input.PendingFrame(), e}); });
        input.InjectPointerDown(0, {1.0f, 2.0f});
        // Takes effect a frame after the press but is recorded for frame 1 like it. The replay
        // depends on the queue holding it back again in the same way.
        input.InjectPointerUp(0, {3.0f, 4.0f});
        input.InjectKeyDown(KeyCode::F);
        scene.Step(kFrame);
        live.push_back(snapshot(input));
        input.InjectTouch(2, TouchPhase::Began, {5.0f, 6.0f});
        input.InjectTouch(2, TouchPhase::Ended, {7.0f, 8.0f});
        input.InjectKeyUp(KeyCode::F);
        // Starts at 1 because one frame has been stepped already, so live ends with kFrames
        // snapshots.
        for (int i = 1; i < kFrames; ++i) {
            scene.Step(kFrame);
            live.push_back(snapshot(input));
        }
    }
    // Three events before the first frame and three before the second. Stops here on failure,
    // since the next checks index into the list.
    ASSERT_EQ(recording.size(), 6u);
    EXPECT_EQ(recording[0].frame, 1);
    EXPECT_EQ(recording[3].frame, 2);
    // The phase is left out here, so its default value has to equal the Began that was injected.
    EXPECT_EQ(recording[3].event,
              (InputEvent{.kind = InputEvent::Touch, .fingerId = 2, .position = {5.0f, 6.0f}}));

    Scene scene;
    Input& input = scene.System<Input>();
    // Lives outside the loop and moves forward without going back, which works because events were
    // recorded in order of frame.
    std::size_t next = 0;
    for (int i = 0; i < kFrames; ++i) {
        // Takes the events due for the coming frame and must run before Step, after which
        // PendingFrame has moved on. The first two rounds take three events each, the other four
        // none.
        for (; next < recording.size() && recording[next].frame == input.PendingFrame(); ++next)
            input.Inject(recording[next].event);
        scene.Step(kFrame);
        EXPECT_EQ(snapshot(input), live[static_cast<std::size_t>(i)]) << "frame " << i + 1;
    }
}

}  // namespace
}  // namespace engine
