#pragma once
// WorkQueue: one background thread that runs jobs one after another, in the order given
// except that urgent jobs go ahead of the waiting ones. For work the main thread must not
// wait for and that is better done in turn than all at once (sounds made for the mixer:
// one at a time keeps memory and the first frames' CPU to themselves). When the queue goes
// it lets the running job finish and drops the waiting ones (their futures then hold a
// broken promise), so closing never waits for work nobody will use.
// The web build has no threads: there a job runs as it is handed over, on the caller's.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class WorkQueue {
public:
    enum class Priority { Normal, Urgent };

    WorkQueue();
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    template <class R>
    std::shared_future<R> Submit(std::function<R()> job, Priority priority = Priority::Normal);

private:
    void Push(std::function<void()> job, Priority priority);
#ifndef __EMSCRIPTEN__
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _thread;  // last: starts once everything above exists
#endif
};

template <class R>
std::shared_future<R> WorkQueue::Submit(std::function<R()> job, Priority priority) {
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
    std::shared_future<R> result = task->get_future().share();
    Push([task] { (*task)(); }, priority);
    return result;
}

}  // namespace engine
