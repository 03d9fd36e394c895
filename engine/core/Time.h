#pragma once
// Time: the clock of one scene, advanced once per frame by the frame loop.
// Game time is kept in double so that long sessions and waits stay exact at 60 Hz.
// The time scale slows or stops game time (0 pauses the game: timers, waits, movement);
// the unscaled clock keeps real frame time for what must run through a pause (a menu's own
// animations, sound).

#include <cstdint>

namespace engine {

class Time {
public:
    float DeltaTime() const { return deltaTime_; }
    float CurrentTime() const { return static_cast<float>(time_); }
    double CurrentTimePrecise() const { return time_; }
    std::int64_t FrameCount() const { return frameCount_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double UnscaledTimePrecise() const { return unscaledTime_; }

    float TimeScale() const { return timeScale_; }
    // Negative scales count as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    // Called by the scene at the start of each frame.
    void Advance(float deltaTime) {
        unscaledDeltaTime_ = deltaTime;
        unscaledTime_ += static_cast<double>(deltaTime);
        deltaTime_ = deltaTime * timeScale_;
        time_ += static_cast<double>(deltaTime_);
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    float unscaledDeltaTime_ = 0.0f;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
