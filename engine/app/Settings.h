#pragma once
// Settings: application-wide values the game sets at start-up and the platform honours
// (the window paces frames to the target rate; the phone keeps its screen on).
// Reached by components as scene().System<Settings>().

#include "engine/core/SceneSystem.h"

namespace engine {

class Settings : public SceneSystem {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    int _targetFrameRate = -1;  // -1: the platform's default pacing
    int _sleepTimeout = kSystemSetting;
};

}  // namespace engine
