#pragma once
// WebHapticsBackend: vibration in a phone's browser through navigator.vibrate, where the
// browser has it (Android's Chrome and Firefox; not Safari, and not a desktop): a short
// buzz for an impact, longer from light to heavy, two quick ones for success and three
// long ones for failure. A page without it is silent and IsSupported is false. Only the
// web build compiles this.

#include <vector>

#include "engine/audio/HapticsBackend.h"

namespace engine {

class WebHapticsBackend : public HapticsBackend {
public:
    WebHapticsBackend();

    void Play(HapticPreset preset) override;
    bool IsSupported() const override { return _supported; }

    // Milliseconds on, off, on, ... as navigator.vibrate takes them.
    static std::vector<int> PatternFor(HapticPreset preset);

private:
    bool _supported = false;
};

}  // namespace engine
