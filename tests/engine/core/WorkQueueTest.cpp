// The background queue: jobs in turn, urgent ones first, and nothing waited for at the end.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/core/WorkQueue.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__

// A page has no threads: the job is done by the time Submit returns.
TEST(WorkQueue, WithoutThreadsAJobRunsAsItIsHandedOver) {
    WorkQueue queue;
    std::string order;
    auto a = queue.Submit<int>([&order] {
        order += "a";
        return 1;
    });
    EXPECT_EQ(order, "a");
    auto now = queue.Submit<int>(
        [&order] {
            order += "!";
            return 2;
        },
        WorkQueue::Priority::Urgent);
    EXPECT_EQ(order, "a!");
    EXPECT_EQ(a.get() + now.get(), 3);
}

#else

TEST(WorkQueue, RunsJobsInTurnWithUrgentOnesAheadOfThoseWaiting) {
    WorkQueue queue;
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::string order;
    // Holds the thread, so the next three are all waiting when they are given.
    auto blocker = queue.Submit<int>([gate] {
        gate.wait();
        return 0;
    });
    auto a = queue.Submit<int>([&order] {
        order += "a";
        return 1;
    });
    auto b = queue.Submit<int>([&order] {
        order += "b";
        return 2;
    });
    auto now = queue.Submit<int>(
        [&order] {
            order += "!";
            return 3;
        },
        WorkQueue::Priority::Urgent);
    release.set_value();
    EXPECT_EQ(a.get() + b.get() + now.get(), 6);
    EXPECT_EQ(order, "!ab");
}

TEST(WorkQueue, GoingAwayFinishesTheRunningJobAndDropsTheWaitingOnes) {
    std::atomic<int> ran{0};
    std::shared_future<int> waiting;
    std::shared_future<int> running;
    {
        WorkQueue queue;
        std::promise<void> started;
        std::promise<void> submitted;
        const std::future<void> bothSubmitted = submitted.get_future();
        running = queue.Submit<int>([&] {
            started.set_value();
            bothSubmitted.wait();
            // Ready only once the queue, going away, has dropped it: the queue goes while
            // this job runs, however slowly either thread is scheduled.
            waiting.wait();
            return ++ran;
        });
        waiting = queue.Submit<int>([&] { return ++ran; });
        submitted.set_value();
        started.get_future().wait();
    }
    EXPECT_EQ(running.get(), 1);
    EXPECT_THROW(waiting.get(), std::future_error);
    EXPECT_EQ(ran, 1);
}

#endif

}  // namespace
}  // namespace engine
