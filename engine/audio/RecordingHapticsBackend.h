#pragma once
// RecordingHapticsBackend: the headless HapticsBackend. It writes down every preset asked
// for with the time on its clock, which is what Update has been given. Reports itself as
// supported, so code that checks IsSupported still plays. Needs HapticsBackend.
//
// A long headless run buzzes for as long as it runs, so only the latest events are kept
// (keptEvents, oldest dropped first), as the audio recorder keeps its calls; EventCount()
// still counts every event since the start or the last Clear.

#include <algorithm>
#include <cstddef>
#include <deque>

#include "engine/audio/HapticsBackend.h"

namespace engine {

struct HapticEvent {
    HapticPreset preset;
    double time;

    friend bool operator==(const HapticEvent&, const HapticEvent&) = default;
};

class RecordingHapticsBackend : public HapticsBackend {
public:
    // Enough for any test and for the last minutes of a headless run.
    static constexpr std::size_t kDefaultKeptEvents = 4096;

    // keptEvents 0 is taken as 1: the latest event is always there to read.
    explicit RecordingHapticsBackend(std::size_t keptEvents = kDefaultKeptEvents)
        : keptEvents_(std::max<std::size_t>(keptEvents, 1)) {}

    void Play(HapticPreset preset) override {
        if (events_.size() == keptEvents_) events_.pop_front();
        events_.push_back({preset, now_});
        ++eventCount_;
    }
    bool IsSupported() const override { return true; }
    void Update(float deltaTime) override { now_ += static_cast<double>(deltaTime); }

    // The kept events, oldest first.
    const std::deque<HapticEvent>& Events() const { return events_; }
    std::size_t EventCount() const { return eventCount_; }
    void Clear() {
        events_.clear();
        eventCount_ = 0;
    }

private:
    std::size_t keptEvents_;
    std::deque<HapticEvent> events_;
    std::size_t eventCount_ = 0;
    double now_ = 0.0;
};

}  // namespace engine
