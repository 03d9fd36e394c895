/*
 * Opens the first haptic device once, in the constructor, and keeps it only if it can rumble. The
 * handle then doubles as the support flag: Play looks the preset up in RumbleFor, and does nothing
 * when the handle is null.
 */
#include "engine/platform/sdl/SdlHapticsBackend.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlHapticsBackend::SdlHapticsBackend() {
    _started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!_started || SDL_NumHaptics() < 1) return;
    _haptic = SDL_HapticOpen(0);
    // The support query can also return a negative error code, so it is compared with SDL_TRUE
    // rather than tested for non-zero.
    if (_haptic && (SDL_HapticRumbleSupported(_haptic) != SDL_TRUE || SDL_HapticRumbleInit(_haptic) != 0)) {
        SDL_HapticClose(_haptic);
        _haptic = nullptr;
    }
    if (_haptic) Log::Info(std::string("vibration through ") + SDL_HapticName(0));
}

SdlHapticsBackend::~SdlHapticsBackend() {
    if (_haptic) SDL_HapticClose(_haptic);
    // Matches the constructor's successful init, which holds even when no device was opened.
    if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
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
    if (!_haptic) return;
    const Rumble rumble = RumbleFor(preset);
    SDL_HapticRumblePlay(_haptic, rumble.strength, rumble.milliseconds);
}

}  // namespace engine
