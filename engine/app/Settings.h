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

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

private:
    int targetFrameRate_ = -1;  // -1: the platform's default pacing
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace engine
