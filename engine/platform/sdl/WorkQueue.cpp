/*
 * Runs pushed jobs one at a time on a single worker thread, or at once inside Push where the build
 * is for Emscripten.
 */
#include "engine/platform/sdl/WorkQueue.h"

namespace engine {

#ifdef __EMSCRIPTEN__

WorkQueue::WorkQueue() = default;

WorkQueue::~WorkQueue() = default;

void WorkQueue::Push(std::function<void()> job, Priority) { job(); }

#else

WorkQueue::WorkQueue() : thread_([this] { Run(); }) {}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs still waiting are dropped; join then waits only for the one already running.
        jobs_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void WorkQueue::Push(std::function<void()> job, Priority priority) {
    {
        std::lock_guard lock(mutex_);
        // Urgent jobs go to the front, so among themselves the newest runs first.
        if (priority == Priority::Urgent)
            jobs_.push_front(std::move(job));
        else
            jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkQueue::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run without the lock, so Push does not wait for a job to finish.
        job();
    }
}

#endif

}  // namespace engine
