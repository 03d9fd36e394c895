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
    float DeltaTime() const { return _deltaTime; }
    float CurrentTime() const { return static_cast<float>(_time); }
    double CurrentTimePrecise() const { return _time; }
    std::int64_t FrameCount() const { return _frameCount; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double UnscaledTimePrecise() const { return _unscaledTime; }

    float TimeScale() const { return _timeScale; }
    // Negative scales count as 0.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }

    // Called by the scene at the start of each frame.
    void Advance(float deltaTime) {
        _unscaledDeltaTime = deltaTime;
        _unscaledTime += static_cast<double>(deltaTime);
        _deltaTime = deltaTime * _timeScale;
        _time += static_cast<double>(_deltaTime);
        ++_frameCount;
    }

private:
    float _deltaTime = 0.0f;
    double _time = 0.0;
    float _unscaledDeltaTime = 0.0f;
    double _unscaledTime = 0.0;
    float _timeScale = 1.0f;
    std::int64_t _frameCount = 0;
};

}  // namespace engine
