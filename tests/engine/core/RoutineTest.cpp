/*
 * Checks when a component's coroutines run, how many frames their waits take and what ends them.
 * Worker's routines write to ticks and steps; a test hands one to StartRoutine, which runs it up
 * to its first wait, and then moves the scene on with Frames. Frames are a fixed 1/60 s, so waits
 * in seconds can be checked as frame counts. The scene's scheduler, reached through routines(),
 * tells how many are still running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/common/ExpectedLog.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Worker : public Component {
public:
    std::vector<std::int64_t> ticks;
    std::vector<std::string> steps;

    Routine EveryFrame() {
        // Has no end of its own: it runs until it is stopped, its component is switched off or its
        // object goes.
        while (true) {
            ticks.push_back(time().FrameCount());
            co_await NextFrame();
        }
    }
    Routine Inner() {
        steps.push_back("inner start");
        co_await Wait{0.1f};
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer start");
        // Outer stays suspended here until Inner has finished, including Inner's own wait.
        co_await Inner();
        steps.push_back("outer end");
    }
    Routine WaitThenMark(float seconds) {
        co_await Wait{seconds};
        // The frame number in the text shows when the wait ended, not merely that it did.
        steps.push_back("waited " + std::to_string(time().FrameCount()));
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine FindsABug() {
        co_await NextFrame();
        // Fails once ticks holds an entry, so a test arms it by pushing one beforehand.
        BRIMVALE_CHECK(ticks.empty(), "a bug");
    }
};

struct RoutineFixture : ::testing::Test {
    // Must stay ahead of worker: members are initialised in the order declared, and worker is made
    // from the scene.
    Scene scene;
    Worker& worker = scene.CreateObject("worker").AddComponent<Worker>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(RoutineFixture, RunsAtOnceThenOncePerFrame) {
    worker.StartRoutine(worker.EveryFrame());
    // Frame 0 is recorded inside StartRoutine, before any Step.
    EXPECT_EQ(worker.ticks, (std::vector<std::int64_t>{0}));
    Frames(3);
    EXPECT_EQ(worker.ticks, (std::vector<std::int64_t>{0, 1, 2, 3}));
}

TEST_F(RoutineFixture, WaitsWholeFramesWithoutSlippingOnRounding) {
    // 0.5 s at 60 Hz is exactly 30 frames, however the float sum rounds.
    worker.StartRoutine(worker.WaitThenMark(0.5f));
    Frames(29);
    EXPECT_TRUE(worker.steps.empty());
    Frames(1);
    EXPECT_EQ(worker.steps, (std::vector<std::string>{"waited 30"}));
}

TEST_F(RoutineFixture, ZeroWaitStillYieldsAFrame) {
    worker.StartRoutine(worker.WaitThenMark(0.0f));
    EXPECT_TRUE(worker.steps.empty());
    Frames(1);
    EXPECT_EQ(worker.steps.size(), 1u);
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItToItsEnd) {
    worker.StartRoutine(worker.Outer());
    EXPECT_EQ(worker.steps, (std::vector<std::string>{"outer start", "inner start"}));
    // 0.1 s at 60 Hz is 6 frames. Outer goes on in the same frame Inner ends, so all four steps
    // are there without a seventh.
    Frames(6);
    EXPECT_EQ(worker.steps.size(), 4u);
    EXPECT_EQ(worker.steps.back(), "outer end");
}

TEST_F(RoutineFixture, StopsWhenItsOwnerIsDisabledDeactivatedOrDestroyed) {
    worker.StartRoutine(worker.EveryFrame());
    Frames(1);
    worker.SetEnabled(false);
    worker.SetEnabled(true);
    Frames(3);
    // One tick from the start and one from the first frame; enabling the component again does not
    // resume the routine.
    EXPECT_EQ(worker.ticks.size(), 2u) << "disabling stopped it for good";

    worker.StartRoutine(worker.EveryFrame());
    worker.gameObject().SetActive(false);
    // Deactivating ends the routine during the call, with no Step needed.
    EXPECT_EQ(scene.routines().Count(), 0u);
    worker.gameObject().SetActive(true);

    worker.StartRoutine(worker.Outer());
    scene.Destroy(worker.gameObject());
    // Destroy waits for the end of a frame, so the count is read after one Step.
    Frames(1);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineFixture, StopRoutineStopsOnlyThatOne) {
    RoutineHandle a = worker.StartRoutine(worker.EveryFrame());
    RoutineHandle b = worker.StartRoutine(worker.WaitThenMark(0.05f));
    worker.StopRoutine(a);
    // 0.05 s is 3 frames, so five are enough for b to finish, while a keeps just the tick from its
    // start.
    Frames(5);
    EXPECT_EQ(worker.ticks.size(), 1u);
    EXPECT_EQ(worker.steps.size(), 1u);
    EXPECT_FALSE(scene.routines().IsRunning(b)) << "finished";
}

TEST_F(RoutineFixture, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    worker.Invoke(0.2f, [&] { ++calls; });
    // 0.2 s is 12 frames: nothing after 11, the call in the twelfth.
    Frames(11);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineFixture, AnExceptionEndsTheRoutineWithAnError) {
    testing_support::ExpectedLog log;
    worker.StartRoutine(worker.Throws());
    // The routine throws in the first of these frames. The exception stays inside the scheduler,
    // so Frames returns normally and the second frame runs.
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

// A coding fault is no routine's business: it leaves the frame like one from an Update, and
// the scheduler, left mid-frame, still runs and collects the routines that remain.
TEST_F(RoutineFixture, ACodingFaultStopsTheFrameAndLeavesTheSchedulerWhole) {
    // Makes the check in FindsABug fail.
    worker.ticks.push_back(0);
    worker.StartRoutine(worker.FindsABug());
    worker.StartRoutine(worker.WaitThenMark(0.05f));
    EXPECT_THROW(Frames(1), CodingFault);
    EXPECT_EQ(scene.routines().Count(), 1u) << "the faulty routine is over";
    // The frame broken off by the fault was frame 1 and still counts, so the wait ends in frame 3,
    // the second of these three.
    Frames(3);
    EXPECT_EQ(worker.steps, (std::vector<std::string>{"waited 3"}));
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineFixture, StartingOnAnInactiveComponentIsRefused) {
    testing_support::ExpectedLog log;
    worker.gameObject().SetActive(false);
    // A refused start hands back the same value as a default-made handle, which callers can test
    // for.
    EXPECT_TRUE(worker.StartRoutine(worker.EveryFrame()) == RoutineHandle{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not active"));
}

}  // namespace
}  // namespace engine
