#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Play() {
    if (!CanPlay("play", clip)) return;
    AudioBackend& backend = playback_.system->Backend();
    if (playback_.main != kNoVoice) backend.Stop(playback_.main);
    playback_.main = kNoVoice;
    ReportMissingGroup();
    SyncVoices();
    playback_.main = backend.Play(clip, playback_.sentVolume, playback_.sentPitch, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!CanPlay("play a one-shot", oneShotClip)) return;
    ReportMissingGroup();
    SyncVoices();
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId voice = playback_.system->Backend().Play(
        oneShotClip, std::min(playback_.sentVolume * scale, 1.0f), playback_.sentPitch, false);
    playback_.oneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
    if (!playback_.system) return;  // a disabled source has nothing playing
    AudioBackend& backend = playback_.system->Backend();
    if (playback_.main != kNoVoice) backend.Stop(playback_.main);
    for (const OneShot& shot : playback_.oneShots) backend.Stop(shot.voice);
    playback_.main = kNoVoice;
    playback_.oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    if (!playback_.system) return false;
    const AudioBackend& backend = playback_.system->Backend();
    if (playback_.main != kNoVoice && backend.IsPlaying(playback_.main)) return true;
    return std::any_of(playback_.oneShots.begin(), playback_.oneShots.end(),
                       [&backend](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f) * OutputGroup().EffectiveVolume();
}

float AudioSource::EffectivePitch() const {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::OnEnable() {
    playback_.system = &scene().System<AudioSystem>();
    playback_.system->Register(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    playback_.system->Unregister(*this);
    playback_.system = nullptr;
}

bool AudioSource::CanPlay(std::string_view action, const AudioClipPtr& candidate) const {
    if (!playback_.system) {
        Log::Warning(fmt::format("AudioSource on '{}' can't {}: it is not active and enabled",
                                 gameObject().Name(), action));
        return false;
    }
    if (!candidate) {
        Log::Warning(fmt::format("AudioSource on '{}' can't {}: no clip", gameObject().Name(), action));
        return false;
    }
    return true;
}

const AudioMixerGroup& AudioSource::OutputGroup() const {
    // Outside the lifecycle (a template in a dormant scene) there is no system to ask and
    // nothing plays: the volume is the source's own.
    static const AudioMixerGroup kNoGroup("", nullptr);
    const AudioSystem* system = playback_.system ? playback_.system : scene().FindSystem<AudioSystem>();
    if (!system) return kNoGroup;
    if (outputAudioMixerGroup.empty()) return system->Master();
    const AudioMixerGroup* group = system->FindGroup(outputAudioMixerGroup);
    return group ? *group : system->Master();
}

void AudioSource::ReportMissingGroup() const {
    if (!outputAudioMixerGroup.empty() && !playback_.system->FindGroup(outputAudioMixerGroup))
        Log::Error(fmt::format("AudioSource on '{}': no mixer group '{}', playing through {}",
                               gameObject().Name(), outputAudioMixerGroup, AudioSystem::kMasterGroup));
}

void AudioSource::SyncVoices() {
    AudioBackend& backend = playback_.system->Backend();
    if (playback_.main != kNoVoice && !backend.IsPlaying(playback_.main)) playback_.main = kNoVoice;
    std::erase_if(playback_.oneShots,
                  [&backend](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });

    const float newVolume = EffectiveVolume();
    if (newVolume != playback_.sentVolume) {
        if (playback_.main != kNoVoice) backend.SetVolume(playback_.main, newVolume);
        for (const OneShot& shot : playback_.oneShots)
            backend.SetVolume(shot.voice, std::min(newVolume * shot.volumeScale, 1.0f));
        playback_.sentVolume = newVolume;
    }
    const float newPitch = EffectivePitch();
    if (newPitch != playback_.sentPitch) {
        if (playback_.main != kNoVoice) backend.SetPitch(playback_.main, newPitch);
        for (const OneShot& shot : playback_.oneShots) backend.SetPitch(shot.voice, newPitch);
        playback_.sentPitch = newPitch;
    }
}

}  // namespace engine
