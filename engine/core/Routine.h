#pragma once
// Routine: a C++20 coroutine that runs across frames, owned by a component.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await Wait(0.5f); }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first co_await. It resumes after the component updates
// of a later frame: Wait(s) once s seconds of game time have passed, NextFrame() on the
// next frame, WaitUntil(pred) on the first frame the predicate holds, and co_await of
// another Routine when that one has run to its end. It never resumes in the frame in which
// it suspended. co_return ends it early. It stops (its frame is destroyed) when its owner
// is disabled, deactivated or destroyed, or through StopRoutine.
//
// Member-function coroutines are safe: the owner outlives its routines. Capturing lambdas
// are not (the lambda object dies before the coroutine); pass state as parameters instead.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {

// What the outermost routine waits for and which (innermost) frame to resume.
struct RoutineWait {
    double resumeAt = 0.0;
    std::int64_t notBeforeFrame = 0;
    std::function<bool()> until;
    std::coroutine_handle<> leaf;
    bool done = false;
    std::exception_ptr failure;
    // Set by the scheduler before it starts or resumes the routine.
    double now = 0.0;
    std::int64_t frame = 0;
};

}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineWait* wait = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.parent) {
                    p.wait->leaf = p.parent;
                    return p.parent;
                }
                p.wait->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (wait) wait->failure = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it to its end before the awaiting routine goes on.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
        auto& child = _handle.promise();
        child.wait = awaiting.promise().wait;
        child.parent = awaiting;
        child.wait->leaf = _handle;
        return _handle;
    }
    void await_resume() const {}

private:
    explicit Routine(Handle h) : _handle(h) {}
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;

    friend class RoutineScheduler;
};

// co_await Wait(seconds): resume once that much game time has passed.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& w = *h.promise().wait;
        w.resumeAt = w.now + static_cast<double>(seconds);
        w.notBeforeFrame = w.frame + 1;
        w.until = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& w = *h.promise().wait;
        w.resumeAt = w.now;
        w.notBeforeFrame = w.frame + 1;
        w.until = nullptr;
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume on the first later frame on which pred() is true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& w = *h.promise().wait;
        w.resumeAt = w.now;
        w.notBeforeFrame = w.frame + 1;
        w.until = predicate;
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsEmpty() const { return id == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace engine
