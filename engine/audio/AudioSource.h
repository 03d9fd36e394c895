#pragma once
// AudioSource: a component that plays clips through the scene's AudioSystem.
//
// The public fields are the source's settings, as the content authors them. `clip` and
// `loop` are read when Play starts; `volume`, `mute`, `pitch` and `outputAudioMixerGroup`
// also apply to what is already playing, from the end of the frame in which they change.
//
// Voices: Play() starts the main voice (restarting it if it plays); PlayOneShot() starts
// an extra, never-looping voice at volume x volumeScale, and leaves the main voice and
// other one-shots alone. Stop() silences the source entirely (main voice and one-shots),
// and IsPlaying() is true while any of its voices plays. That is what a pool of sources
// needs: a source is free only when it is silent, and stopping every busy source stops
// every sound.
//
// Effective volume = volume x the volume chain of its mixer group (0 when the source or
// any group on the chain is muted). A source can only play while active and enabled;
// disabling, deactivating or destroying it stops its voices. playOnAwake plays the clip
// each time the source becomes enabled. A copy (Instantiate) keeps the settings and starts
// silent. Needs the scene core and AudioSystem.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 3.0f;

    AudioClipPtr clip;
    bool loop = false;
    float pitch = 1.0f;   // playback-rate factor, used within kMinPitch..kMaxPitch
    float volume = 1.0f;  // used within 0..1
    bool mute = false;
    // The mixer group's name; empty plays through "Master". An unknown name plays through
    // Master too, with an error in the log when playback starts.
    std::string outputAudioMixerGroup;
    bool playOnAwake = false;

    // Playing without a clip, or while not active and enabled, logs a warning and plays
    // nothing. `fromSeconds` starts the clip that far in (a tune picked up where it was left).
    void Play(double fromSeconds = 0.0);
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.0f);
    // Inline for the silent case: pools and the mixer ask it of every source every frame.
    bool IsPlaying() const { return HasVoices() && AnyVoicePlays(); }
    // Seconds into the clip the main voice has reached; 0 when it is not playing.
    double Time() const;

    // What the backend is given for the main voice.
    float EffectiveVolume() const;
    float EffectivePitch() const;

    // The clip is not authored here: clips are made from the audio table and handed out by code.
    static void Describe(Fields<AudioSource>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    // What this source is playing right now; a copied source starts with nothing playing.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) = delete;

        AudioSystem* system = nullptr;  // set while enabled
        VoiceId main = kNoVoice;
        std::vector<OneShot> oneShots;
        // The values last given to the backend, so a frame without changes sends nothing.
        float sentVolume = -1.0f;
        float sentPitch = -1.0f;
    };

    // Voices started and not yet seen to end: false for most sources, most frames.
    bool HasVoices() const { return _playback.main != kNoVoice || !_playback.oneShots.empty(); }
    bool AnyVoicePlays() const;
    bool CanPlay(std::string_view action, const AudioClipPtr& candidate) const;
    const AudioMixerGroup& OutputGroup() const;
    void ReportMissingGroup() const;
    // Forgets voices that ended and brings the playing ones up to date with the settings;
    // before a voice starts, works out the values it starts with.
    void SyncVoices(bool startingVoice = false);

    Playback _playback;
};

}  // namespace engine
