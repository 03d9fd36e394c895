/*
 * Turns a source's settings into backend voices and keeps those voices in step with the settings.
 * Starting a sound goes through CanPlay(), then SyncVoices(true), which leaves the current volume
 * and pitch in sentVolume and sentPitch for the new voice to start with. Later SyncVoices() calls
 * drop ended voices and send only changed values. _playback.system is set from OnEnable() to
 * OnDisable(), and code that reaches the backend relies on it being non-null.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& f) {
    f("loop", &AudioSource::loop);
    f("pitch", &AudioSource::pitch);
    f("volume", &AudioSource::volume);
    f("mute", &AudioSource::mute);
    f("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
    f("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Play(double fromSeconds) {
    if (!CanPlay("play", clip)) return;
    AudioBackend& backend = _playback.system->Backend();
    if (_playback.main != kNoVoice) backend.Stop(_playback.main);
    // Cleared before SyncVoices() so that no changed volume or pitch is sent to the voice just
    // stopped.
    _playback.main = kNoVoice;
    ReportMissingGroup();
    SyncVoices(true);
    _playback.main = backend.Play(clip, _playback.sentVolume, _playback.sentPitch, loop, fromSeconds);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!CanPlay("play a one-shot", oneShotClip)) return;
    ReportMissingGroup();
    SyncVoices(true);
    // A negative scale counts as 0. The scale is stored without an upper limit and only the
    // product is capped: at source volume 0.5 a scale of 3 plays at 1.0, and if the source later
    // drops to 0.2 the voice follows to 0.6.
    const float scale = std::max(volumeScale, 0.0f);
    const VoiceId voice = _playback.system->Backend().Play(
        oneShotClip, std::min(_playback.sentVolume * scale, 1.0f), _playback.sentPitch, false, 0.0);
    _playback.oneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
    if (!_playback.system) return;  // a disabled source has nothing playing
    AudioBackend& backend = _playback.system->Backend();
    if (_playback.main != kNoVoice) backend.Stop(_playback.main);
    for (const OneShot& shot : _playback.oneShots) backend.Stop(shot.voice);
    _playback.main = kNoVoice;
    _playback.oneShots.clear();
}

bool AudioSource::AnyVoicePlays() const {
    if (!_playback.system) return false;
    const AudioBackend& backend = _playback.system->Backend();
    // The stored id may belong to a voice that has ended since the last SyncVoices(), so the
    // backend has the final word.
    if (_playback.main != kNoVoice && backend.IsPlaying(_playback.main)) return true;
    return std::any_of(_playback.oneShots.begin(), _playback.oneShots.end(),
                       [&backend](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

double AudioSource::Time() const {
    if (!_playback.system || _playback.main == kNoVoice) return 0.0;
    return _playback.system->Backend().Position(_playback.main);
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.0f;
    // The source's volume is clamped before the group chain applies: 1.5 through a group at 0.5
    // gives 0.5, not 0.75.
    return std::clamp(volume, 0.0f, 1.0f) * OutputGroup().EffectiveVolume();
}

float AudioSource::EffectivePitch() const {
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

void AudioSource::OnEnable() {
    // Must precede Play(), which refuses to start while the system pointer is null.
    _playback.system = &scene().System<AudioSystem>();
    _playback.system->Register(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stop() needs the system pointer to reach the backend, so the pointer is cleared last.
    Stop();
    _playback.system->Unregister(*this);
    _playback.system = nullptr;
}

bool AudioSource::CanPlay(std::string_view action, const AudioClipPtr& candidate) const {
    if (!_playback.system) {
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
    // A disabled source has no cached system but may still sit in a scene that has one, so its
    // effective volume can still include the mixer groups.
    const AudioSystem* system = _playback.system ? _playback.system : scene().FindSystem<AudioSystem>();
    if (!system) return kNoGroup;
    if (outputAudioMixerGroup.empty()) return system->Master();
    const AudioMixerGroup* group = system->FindGroup(outputAudioMixerGroup);
    return group ? *group : system->Master();
}

void AudioSource::ReportMissingGroup() const {
    if (!outputAudioMixerGroup.empty() && !_playback.system->FindGroup(outputAudioMixerGroup))
        Log::Error(fmt::format("AudioSource on '{}': no mixer group '{}', playing through {}",
                               gameObject().Name(), outputAudioMixerGroup, AudioSystem::kMasterGroup));
}

// Works in two steps: forget ended voices, then compare the effective values with those last sent.
// The start values of -1 lie outside both ranges, so the first start always stores real ones.
void AudioSource::SyncVoices(bool startingVoice) {
    // A silent source has nothing to bring up to date (most sources, most frames), unless a
    // voice is about to start with the values worked out here.
    if (!startingVoice && !HasVoices()) return;
    AudioBackend& backend = _playback.system->Backend();
    if (_playback.main != kNoVoice && !backend.IsPlaying(_playback.main)) _playback.main = kNoVoice;
    std::erase_if(_playback.oneShots,
                  [&backend](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
    // Checked again because the pruning above may have removed the last voice. sentVolume and
    // sentPitch may then go stale, which does no harm: the next start passes true and refreshes
    // them before use.
    if (!startingVoice && !HasVoices()) return;

    const float newVolume = EffectiveVolume();
    if (newVolume != _playback.sentVolume) {
        if (_playback.main != kNoVoice) backend.SetVolume(_playback.main, newVolume);
        // Each one-shot gets its own scale applied again, with the same cap as at its start; the
        // main voice takes the volume as it is.
        for (const OneShot& shot : _playback.oneShots)
            backend.SetVolume(shot.voice, std::min(newVolume * shot.volumeScale, 1.0f));
        _playback.sentVolume = newVolume;
    }
    const float newPitch = EffectivePitch();
    if (newPitch != _playback.sentPitch) {
        if (_playback.main != kNoVoice) backend.SetPitch(_playback.main, newPitch);
        // Pitch has no per-shot factor, so one-shots follow the source's pitch exactly.
        for (const OneShot& shot : _playback.oneShots) backend.SetPitch(shot.voice, newPitch);
        _playback.sentPitch = newPitch;
    }
}

}  // namespace engine
