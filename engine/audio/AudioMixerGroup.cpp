#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, const AudioMixerGroup* parent)
    : name_(std::move(name)), parent_(parent) {}

void AudioMixerGroup::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixerGroup::EffectiveVolume() const {
    float volume = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->parent_) {
        if (group->muted_) return 0.0f;
        volume *= group->volume_;
    }
    return volume;
}

}  // namespace engine
