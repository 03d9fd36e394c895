/*
 * Turns each haptic preset into a list of durations and passes it to the browser, if the
 * constructor found vibration support.
 */
#include "engine/platform/web/WebHapticsBackend.h"

#include <emscripten.h>

namespace engine {

namespace {

EM_JS(int, CanVibrate, (),
      { return typeof navigator != "undefined" && typeof navigator.vibrate == "function" ? 1 : 0; });

// HEAP32 counts in 4-byte ints, so the byte address is shifted: 4096 becomes index 1024.
// Array.from copies the numbers out of the heap.
EM_JS(void, Vibrate, (const int* pattern, int count), {
    // Refused (false) before the player's first touch: nothing to do about it.
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

}  // namespace

WebHapticsBackend::WebHapticsBackend() : _supported(CanVibrate() != 0) {}

std::vector<int> WebHapticsBackend::PatternFor(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return {12};
        case HapticPreset::MediumImpact:
            return {25};
        case HapticPreset::HeavyImpact:
            return {45};
        case HapticPreset::Success:
            // Buzzes 20 ms, rests 60, buzzes 20.
            return {20, 60, 20};
        case HapticPreset::Failure:
            return {60, 80, 60, 80, 60};
    }
    // Reached only by a value outside the listed presets.
    return {25};
}

void WebHapticsBackend::Play(HapticPreset preset) {
    if (!_supported) return;
    const std::vector<int> pattern = PatternFor(preset);
    Vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace engine
