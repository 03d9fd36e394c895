/*
 * Passes jobs to one worker thread through a deque guarded by a mutex; under Emscripten, Push runs
 * them inline instead.
 */
#include "engine/core/WorkQueue.h"

namespace engine {

#ifdef __EMSCRIPTEN__

WorkQueue::WorkQueue() = default;

WorkQueue::~WorkQueue() = default;

void WorkQueue::Push(std::function<void()> job, Priority) {
    job();
}

#else

WorkQueue::WorkQueue() : _thread([this] { Run(); }) {}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_one();
    _thread.join();
}

void WorkQueue::Push(std::function<void()> job, Priority priority) {
    {
        std::lock_guard lock(_mutex);
        // Each urgent job goes to the very front, so several waiting urgent jobs run newest first.
        if (priority == Priority::Urgent)
            _jobs.push_front(std::move(job));
        else
            _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkQueue::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs with the mutex released, so Push need not wait for a job to finish and a job may
        // push others.
        job();
    }
}

#endif

}  // namespace engine
