#pragma once
// Mixer: the game's own mix bus. It plays voices of clips at their volume and pitch (a
// playback-rate factor, by resampling), adds them up and passes the sum through the
// Limiter, so a busy café never clips however many sounds overlap. A volume change glides
// over kRampSeconds instead of stepping, and a stopped voice fades out over kStopSeconds
// instead of being cut mid-wave: neither clicks. Everything it does is arithmetic on the
// samples, so the same calls make the same mix on every machine — the window's sound card
// and a headless recording hear the same thing.
//
// A clip whose samples are not rendered yet holds its voice silent at its start until they
// are (AudioClip::IsRendered), so a caller on another thread can make them meanwhile; the
// voice counts as playing all along. Not thread-safe by itself: a backend that renders on
// the sound card's thread guards it. Needs AudioClip, AudioBackend (for VoiceId), Limiter.

#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace engine {

class Mixer {
public:
    static constexpr float kRampSeconds = 0.02f;
    static constexpr float kStopSeconds = 0.012f;
    // A runaway caller cannot take the mix down: voices past this are not started.
    static constexpr std::size_t kMaxVoices = 64;

    Mixer(int sampleRate, int channels);

    // kNoVoice when kMaxVoices are playing. A start past the beginning (seconds into the
    // clip at pitch 1, wrapped round a loop) fades in over kRampSeconds.
    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop, double fromSeconds);
    // The voice is over for its caller at once; its sound fades out over kStopSeconds.
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    // Seconds into the clip (at pitch 1) the voice has reached; 0 for one not playing.
    double Position(VoiceId voice) const;

    // Writes the next `frameCount` frames (interleaved, Channels() samples each) to `out`.
    void Render(float* out, std::size_t frameCount);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t PlayingCount() const;
    const Limiter& limiter() const { return _limiter; }

private:
    struct Voice {
        VoiceId id;
        AudioClipPtr clip;
        double position;  // in the clip's frames
        float pitch;
        bool loop;
        float gain;    // now
        float target;  // where the gain is gliding to
        float glide;   // change of the gain per output frame while it glides
        bool stopping;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    // Adds the voice into the mix; false once it has ended.
    bool MixVoice(Voice& voice, float* out, std::size_t frameCount);
    void GlideTo(Voice& voice, float target, float seconds) const;

    int _sampleRate;
    int _channels;
    std::vector<Voice> _voices;
    VoiceId _nextVoice = kNoVoice + 1;
    Limiter _limiter;
};

}  // namespace engine
