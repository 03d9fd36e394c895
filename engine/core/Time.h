#pragma once
// Time: the clock of one scene, advanced once per frame by the frame loop.
// Game time is kept in double so that long sessions and waits stay exact at 60 Hz.

#include <cstdint>

namespace engine {

class Time {
public:
    float DeltaTime() const { return deltaTime_; }
    float CurrentTime() const { return static_cast<float>(time_); }
    double CurrentTimePrecise() const { return time_; }
    std::int64_t FrameCount() const { return frameCount_; }

    // Called by the scene at the start of each frame.
    void Advance(float deltaTime) {
        deltaTime_ = deltaTime;
        time_ += static_cast<double>(deltaTime);
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
