#pragma once
// RecordingHapticsBackend: the headless HapticsBackend. It writes down every preset asked
// for with the time on its clock, which is what Update has been given. Reports itself as
// supported, so code that checks IsSupported still plays. Needs HapticsBackend.

#include <vector>

#include "engine/audio/HapticsBackend.h"

namespace engine {

struct HapticEvent {
    HapticPreset preset;
    double time;

    friend bool operator==(const HapticEvent&, const HapticEvent&) = default;
};

class RecordingHapticsBackend : public HapticsBackend {
public:
    void Play(HapticPreset preset) override { events_.push_back({preset, now_}); }
    bool IsSupported() const override { return true; }
    void Update(float deltaTime) override { now_ += static_cast<double>(deltaTime); }

    const std::vector<HapticEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<HapticEvent> events_;
    double now_ = 0.0;
};

}  // namespace engine
