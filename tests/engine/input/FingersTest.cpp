// Fingers from touches and the mouse: their events, movement, taps and drags, frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Fingers.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
const Vector2 kStart{300.0f, 500.0f};

// Cuts the fractions off, so the log reads in whole pixels; the positions used here are whole
// numbers and lose nothing.
std::string Text(Vector2 v) {
    return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

// Writes each finger event as "<event> <index> at <position> moved <delta>".
struct EventLog {
    std::vector<std::string> lines;

    // The listeners capture this object's address, so a log must stay where it was built; a copy
    // or a moved one would not receive the lines.
    explicit EventLog(Fingers& fingers) {
        Listen(fingers.OnFingerDown, "down");
        Listen(fingers.OnFingerUpdate, "update");
        Listen(fingers.OnFingerUp, "up");
        Listen(fingers.OnFingerTap, "tap");
    }
    void Listen(Event<const Finger&>& event, const std::string& name) {
        connections.emplace_back(event.Add([this, name](const Finger& f) {
            lines.push_back(name + " " + std::to_string(f.index) + " at " + Text(f.screenPosition) +
                            " moved " + Text(f.ScreenDelta()));
        }));
    }
    // Hands over the lines and leaves the list empty, so each call returns what was logged since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // Declared after lines and therefore destroyed before it: the listeners are disconnected while
    // the list they write to still exists.
    std::vector<ScopedConnection> connections;
};

// One pointing source seen as a finger: a touch or the mouse's left button.
struct Source {
    const char* name;
    // The index the resulting Finger is expected to carry: the touch's own id, or the fixed one
    // for the mouse.
    int index;
    std::function<void(Input&, Vector2)> land;
    std::function<void(Input&, Vector2)> move;
    std::function<void(Input&, Vector2)> lift;
};

// The sole touch has id 4, so a finger numbered by its place in the list, 0, would fail the
// comparison.
const Source kTouch{"touch 4", 4, [](Input& in, Vector2 p) { in.InjectTouch(4, TouchPhase::Began, p); },
                    [](Input& in, Vector2 p) { in.InjectTouch(4, TouchPhase::Moved, p); },
                    [](Input& in, Vector2 p) { in.InjectTouch(4, TouchPhase::Ended, p); }};
const Source kMouse{"mouse", Fingers::kMouseFingerIndex,
                    [](Input& in, Vector2 p) { in.InjectPointerDown(0, p); },
                    [](Input& in, Vector2 p) { in.InjectPointerMove(p); },
                    [](Input& in, Vector2 p) { in.InjectPointerUp(0, p); }};

// Order matters: the scene must exist before the references taken from it, and the log comes last
// so that it disconnects while the scene and its Fingers are still alive.
struct World {
    Scene scene;
    Fingers& fingers = scene.System<Fingers>();
    Input& input = scene.System<Input>();
    EventLog log{fingers};
    void Step() { scene.Step(kFrame); }
};

TEST(Fingers, EventsOverTheLifeOfAFinger) {
    for (const Source& source : {kTouch, kMouse}) {
        World w;
        const std::string i = std::to_string(source.index);
        source.land(w.input, kStart);
        w.Step();
        // Landing gives both events in one frame, and neither reports movement, since there is no
        // earlier position to measure from.
        EXPECT_EQ(w.log.Take(), (std::vector<std::string>{"down " + i + " at 300,500 moved 0,0",
                                                          "update " + i + " at 300,500 moved 0,0"}))
            << source.name;
        w.Step();
        // A finger at rest is still updated in each frame, with a delta of zero.
        EXPECT_EQ(w.log.Take(), (std::vector<std::string>{"update " + i + " at 300,500 moved 0,0"}))
            << source.name;
        source.move(w.input, kStart + Vector2(3.0f, 4.0f));
        w.Step();
        // The delta counts from the previous frame, not from the landing point.
        EXPECT_EQ(w.log.Take(), (std::vector<std::string>{"update " + i + " at 303,504 moved 3,4"}))
            << source.name;
        source.move(w.input, kStart + Vector2(10.0f, 4.0f));
        // Two inputs before one Step merge into one movement: from 303,504 to 310,499 is 7,-5, and
        // the 310,504 in between is never reported.
        source.lift(w.input, kStart + Vector2(10.0f, -1.0f));
        w.Step();
        // The lift comes with the frame's movement, so the last update sees where it ended.
        EXPECT_EQ(w.log.Take(), (std::vector<std::string>{"update " + i + " at 310,499 moved 7,-5",
                                                          "up " + i + " at 310,499 moved 7,-5"}))
            << source.name;
        ASSERT_EQ(w.fingers.ActiveFingers().size(), 1u)
            << source.name << ": the lifting finger is still listed";
        // Listed but no longer down: code that goes through the active fingers has to look at
        // isDown, and the entry disappears with the next Step.
        EXPECT_FALSE(w.fingers.ActiveFingers()[0].isDown);
        w.Step();
        EXPECT_TRUE(w.log.Take().empty()) << source.name;
        EXPECT_TRUE(w.fingers.ActiveFingers().empty()) << source.name;
    }
}

// One path of a finger and whether lifting at its end counts as a tap. The distance must stay
// below the threshold: with 10, a stray of 9 taps and one of 10 drags.
struct TapCase {
    float threshold;
    std::vector<Vector2> path;  // offsets from the landing point, one per frame after it
    bool tap;
};

const TapCase kTapCases[] = {
    {10.0f, {{9.0f, 0.0f}}, true},
    {10.0f, {{10.0f, 0.0f}}, false},
    {10.0f, {{0.0f, -9.0f}}, true},
    {10.0f, {{-6.0f, 8.0f}}, false},  // 10 px on the slant
    {10.0f, {{4.0f, 0.0f}, {9.0f, 0.0f}, {5.0f, 0.0f}}, true},
    {10.0f, {{12.0f, 0.0f}, {0.0f, 0.0f}}, false},  // strayed and came back: still a drag
    {20.0f, {{19.0f, 0.0f}}, true},
    {20.0f, {{20.0f, 0.0f}}, false},
    {4.0f, {{3.0f, 0.0f}}, true},
    {4.0f, {{0.0f, 4.0f}}, false},
};

TEST(Fingers, AFingerThatStaysWithinTheThresholdTapsAndOneThatReachesItDrags) {
    for (const Source& source : {kTouch, kMouse}) {
        for (const TapCase& c : kTapCases) {
            World w;
            w.fingers.tapThresholdPixels = c.threshold;
            std::vector<bool> draggingPerUpdate;
            std::vector<bool> taps;
            // Asks from inside the update event, where IsDragging must already count this frame's
            // movement.
            ScopedConnection onUpdate = w.fingers.OnFingerUpdate.Add(
                [&](const Finger& f) { draggingPerUpdate.push_back(w.fingers.IsDragging(f)); });
            // Records whether the tap came from the right finger, so a tap by another one gives
            // false and fails the comparison, as a second tap would.
            ScopedConnection onTap =
                w.fingers.OnFingerTap.Add([&](const Finger& f) { taps.push_back(f.index == source.index); });

            source.land(w.input, kStart);
            w.Step();
            bool reached = false;
            for (Vector2 offset : c.path) {
                source.move(w.input, kStart + offset);
                w.Step();
                // Once true it stays true. For the path 12 then 0 with threshold 10 both frames
                // expect a drag, though the second offset is back at the landing point.
                reached = reached || glm::length(offset) >= c.threshold;
                EXPECT_EQ(draggingPerUpdate.back(), reached) << source.name << " at " << Text(offset);
            }
            // Lifts where the path ended, so the lift adds no movement and the path alone decides.
            source.lift(w.input, kStart + c.path.back());
            w.Step();
            EXPECT_EQ(taps, c.tap ? std::vector<bool>{true} : std::vector<bool>{})
                << source.name << ", threshold " << c.threshold << ", last " << Text(c.path.back());
        }
    }
}

TEST(Fingers, AFingerHeldTooLongIsNoTap) {
    struct Case {
        float maxSeconds;
        int framesDown;  // frames from landing to lifting
        bool tap;
    };
    // At 1/60 s a frame, 15 frames are 0.25 s and 60 are 1 s against the 0.5 s limit; 3 are 0.05 s
    // and 12 are 0.2 s against 0.1 s. The limit itself is not tried.
    for (const Case& c : {Case{0.5f, 1, true}, Case{0.5f, 15, true}, Case{0.5f, 60, false},
                          Case{0.1f, 3, true}, Case{0.1f, 12, false}}) {
        World w;
        w.fingers.tapMaxSeconds = c.maxSeconds;
        // A value no real age can have, so the check below fails if the up event never comes.
        float ageAtUp = -1.0f;
        ScopedConnection onUp = w.fingers.OnFingerUp.Add([&](const Finger& f) { ageAtUp = f.age; });
        kTouch.land(w.input, kStart);
        w.Step();
        // Starts at 1 because the landing frame has age 0 and the lifting Step adds the last
        // frame. With framesDown 1 the loop does nothing and the age is still one frame.
        for (int i = 1; i < c.framesDown; ++i) w.Step();
        kTouch.lift(w.input, kStart);
        w.Step();
        EXPECT_NEAR(ageAtUp, static_cast<float>(c.framesDown) * kFrame, 1e-5f);
        // A tap comes after the up event, so the last line starts with "tap" if there was one and
        // with "up" otherwise.
        const bool tapped = w.log.Take().back().starts_with("tap");
        EXPECT_EQ(tapped, c.tap) << c.framesDown << " frames against " << c.maxSeconds << " s";
    }
}

TEST(Fingers, AQuickClickInsideOneFrameIsATap) {
    for (const Source& source : {kTouch, kMouse}) {
        World w;
        const std::string i = std::to_string(source.index);
        source.land(w.input, kStart);
        source.lift(w.input, kStart);
        w.Step();
        // Down and up both arrive before the first Step, yet are spread over two: the first gives
        // down and an update, the second an update, up and tap. Handlers thus see the finger down
        // for a frame even on the fastest click.
        w.Step();
        EXPECT_EQ(w.log.Take(),
                  (std::vector<std::string>{
                      "down " + i + " at 300,500 moved 0,0", "update " + i + " at 300,500 moved 0,0",
                      "update " + i + " at 300,500 moved 0,0", "up " + i + " at 300,500 moved 0,0",
                      "tap " + i + " at 300,500 moved 0,0"}))
            << source.name;
    }
}

TEST(Fingers, TouchesAndTheMouseAreSeparateFingersInLandingOrder) {
    World w;
    w.input.InjectTouch(2, TouchPhase::Began, {10.0f, 10.0f});
    w.input.InjectPointerDown(1, {50.0f, 50.0f});  // the right button is no finger
    w.Step();
    w.input.InjectPointerDown(0, {20.0f, 20.0f});
    // Given after the mouse press in the same frame, so it is listed behind it: the order is that
    // of landing, not of index, and gives 2, -1, 0.
    w.input.InjectTouch(0, TouchPhase::Began, {30.0f, 30.0f});
    w.Step();
    std::vector<int> indices;
    for (const Finger& f : w.fingers.ActiveFingers()) indices.push_back(f.index);
    EXPECT_EQ(indices, (std::vector<int>{2, -1, 0}));

    w.log.Take();
    w.input.InjectTouch(2, TouchPhase::Moved, {15.0f, 10.0f});
    w.input.InjectPointerUp(0, {20.0f, 20.0f});
    w.Step();
    // All fingers are updated first, in landing order, and the lifted one's up and tap follow. A
    // handler for up can therefore rely on the others having this frame's positions.
    EXPECT_EQ(w.log.Take(),
              (std::vector<std::string>{"update 2 at 15,10 moved 5,0", "update -1 at 20,20 moved 0,0",
                                        "update 0 at 30,30 moved 0,0", "up -1 at 20,20 moved 0,0",
                                        "tap -1 at 20,20 moved 0,0"}));
    w.Step();
    indices.clear();
    for (const Finger& f : w.fingers.ActiveFingers()) indices.push_back(f.index);
    // The mouse finger drops out from between the touches, and the two that remain keep their
    // order.
    EXPECT_EQ(indices, (std::vector<int>{2, 0}));
}

TEST(Fingers, AFingerRemembersWhereItLandedAndWhetherThatWasOverTheInterface) {
    World w;
    // Filled from the down event, so the flag must be set before handlers hear of the finger.
    std::vector<bool> overGuiAtDown;
    ScopedConnection onDown =
        w.fingers.OnFingerDown.Add([&](const Finger& f) { overGuiAtDown.push_back(f.startedOverGui); });
    kTouch.land(w.input, {10.0f, 10.0f});  // no hook yet: never over the interface
    w.Step();
    // Counts everything above y 1000 as interface, which puts the landing at 1500 over it and the
    // first one, at 10, outside.
    w.fingers.overGui = [](Vector2 p) { return p.y > 1000.0f; };
    w.input.InjectTouch(1, TouchPhase::Began, {10.0f, 1500.0f});
    w.input.InjectTouch(4, TouchPhase::Moved, {10.0f, 1500.0f});  // moving onto it later does not count
    w.Step();
    EXPECT_EQ(overGuiAtDown, (std::vector<bool>{false, true}));
    // Touch 4 landed first, so it is the front entry although touch 1 has the lower index.
    const Finger& first = w.fingers.ActiveFingers()[0];
    EXPECT_FALSE(first.startedOverGui);
    EXPECT_EQ(first.startScreenPosition, Vector2(10.0f, 10.0f));
    EXPECT_EQ(first.screenPosition, Vector2(10.0f, 1500.0f));
    // Straight up from y 10 to y 1500 is 1490 pixels.
    EXPECT_EQ(first.farthestFromStart, 1490.0f);
}

class UpdateProbe : public Component {
public:
    // Has to be set before the first Step, because Update writes through it without a check.
    std::vector<std::string>* log = nullptr;

protected:
    void Update() override { log->push_back("component update"); }
};

TEST(Fingers, HandlersRunBeforeComponentUpdates) {
    Scene scene;
    std::vector<std::string> log;
    scene.CreateObject("probe").AddComponent<UpdateProbe>().log = &log;
    // Made after the probe and before its Input: Fingers brings the frame's input in itself.
    Fingers& fingers = scene.System<Fingers>();
    ScopedConnection onDown = fingers.OnFingerDown.Add([&](const Finger&) { log.push_back("finger down"); });
    // A frame without a press: the component is started and updated once, and the clear below
    // leaves just the frame with the press to compare.
    scene.Step(kFrame);
    log.clear();
    scene.System<Input>().InjectPointerDown(0, kStart);
    scene.Step(kFrame);
    // The probe was created before Fingers, so its age does not decide the order: finger events
    // come ahead of the whole Update pass, and a component's Update can use what the handlers
    // stored.
    EXPECT_EQ(log, (std::vector<std::string>{"finger down", "component update"}));
}

}  // namespace
}  // namespace engine
