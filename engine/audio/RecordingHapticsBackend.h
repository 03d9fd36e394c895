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
        : _keptEvents(std::max<std::size_t>(keptEvents, 1)) {}

    void Play(HapticPreset preset) override {
        if (_events.size() == _keptEvents) _events.pop_front();
        _events.push_back({preset, _now});
        ++_eventCount;
    }
    bool IsSupported() const override { return true; }
    void Update(float deltaTime) override { _now += static_cast<double>(deltaTime); }

    // The kept events, oldest first.
    const std::deque<HapticEvent>& Events() const { return _events; }
    std::size_t EventCount() const { return _eventCount; }
    void Clear() {
        _events.clear();
        _eventCount = 0;
    }

private:
    std::size_t _keptEvents;
    std::deque<HapticEvent> _events;
    std::size_t _eventCount = 0;
    double _now = 0.0;
};

}  // namespace engine
