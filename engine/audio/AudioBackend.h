#pragma once
// AudioBackend: what a platform supplies to make sound. The engine does the mixing
// arithmetic (source volume x mixer groups, pitch limits) and hands the backend finished
// per-voice values; the backend only starts, stops and adjusts voices. A voice is one
// playback of one clip. Ids are never reused, so a stale id is simply a voice that is no
// longer playing. Implementations: RecordingAudioBackend (headless, tests), the
// CaptureAudioBackend (a headless run that is heard: the mix to a file) and the SDL backend
// of the desktop and phone builds; the last two mix through the engine's Mixer. Needs
// AudioClip.

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a voice of `clip` (never null) at `volume` (0..1) and `pitch` (playback-rate
    // factor, > 0), `fromSeconds` into the clip (at pitch 1; wrapped round a loop). A looping
    // voice plays until stopped; any other ends by itself once it reaches the clip's end.
    // The backend may keep `clip` alive while the voice plays.
    virtual VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop,
                         double fromSeconds) = 0;
    // Stopping a voice that already ended, or an unknown id, does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into its clip (at pitch 1) a playing voice has reached; 0 for any other.
    virtual double Position(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // A hint that the clip is about to be played: a backend that converts clips may start
    // now, off the main thread. Backends that only note plays ignore it.
    virtual void Prepare(const AudioClipPtr& /*clip*/) {}
    // Once per frame with the frame's delta time, before any component runs. Backends that
    // mix on their own clock may ignore it.
    virtual void Update(float /*deltaTime*/) {}
};

}  // namespace engine
