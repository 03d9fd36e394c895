#pragma once
// SdlHapticsBackend: vibration through SDL's haptic rumble on the first haptic device, if
// the machine has one that can rumble; without one it is silent and IsSupported is false.
// Each preset is one short rumble, stronger and longer from light to heavy; success is a
// brisk medium buzz and failure a long heavy one. Needs SDL2 (haptic).

#include <SDL_haptic.h>

#include "engine/audio/HapticsBackend.h"

namespace engine {

class SdlHapticsBackend : public HapticsBackend {
public:
    struct Rumble {
        float strength;  // 0..1
        Uint32 milliseconds;
    };

    SdlHapticsBackend();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void Play(HapticPreset preset) override;
    bool IsSupported() const override { return _haptic != nullptr; }

    static Rumble RumbleFor(HapticPreset preset);

private:
    bool _started = false;
    SDL_Haptic* _haptic = nullptr;
};

}  // namespace engine
