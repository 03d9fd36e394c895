/*
 * Keeps each volume within 0..1 and multiplies up the parent chain on every call, so a parent's
 * change needs no refresh below it.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, const AudioMixerGroup* parent)
    : _name(std::move(name)), _parent(parent) {}

void AudioMixerGroup::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

// Master at 0.5 and Music at 0.8 give 0.4.
float AudioMixerGroup::EffectiveVolume() const {
    float volume = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->_parent) {
        if (group->_muted) return 0.0f;
        volume *= group->_volume;
    }
    return volume;
}

}  // namespace engine
