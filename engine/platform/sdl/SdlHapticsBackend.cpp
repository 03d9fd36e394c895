#include "engine/platform/sdl/SdlHapticsBackend.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlHapticsBackend::SdlHapticsBackend() {
    started_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!started_ || SDL_NumHaptics() < 1) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && (SDL_HapticRumbleSupported(haptic_) != SDL_TRUE || SDL_HapticRumbleInit(haptic_) != 0)) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    if (haptic_) Log::Info(std::string("vibration through ") + SDL_HapticName(0));
}

SdlHapticsBackend::~SdlHapticsBackend() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

SdlHapticsBackend::Rumble SdlHapticsBackend::RumbleFor(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact:
            return {0.25f, 20};
        case HapticPreset::MediumImpact:
            return {0.5f, 35};
        case HapticPreset::HeavyImpact:
            return {0.85f, 55};
        case HapticPreset::Success:
            return {0.55f, 80};
        case HapticPreset::Failure:
            return {0.9f, 160};
    }
    return {0.5f, 35};
}

void SdlHapticsBackend::Play(HapticPreset preset) {
    if (!haptic_) return;
    const Rumble rumble = RumbleFor(preset);
    SDL_HapticRumblePlay(haptic_, rumble.strength, rumble.milliseconds);
}

}  // namespace engine
