#pragma once
// CaptureAudioBackend: a headless AudioBackend that listens. Every voice is mixed through
// the Mixer, limiter and all, exactly as the window's sound card would hear it, but on the
// game's own clock: each Update renders the frame's delta time of sound and hands it to a
// sink (a WAV file, a test's buffer). A run of fixed 1/60 s steps therefore makes the same
// recording every time, however fast it runs. Clips are rendered when first played, on the
// caller's thread: nobody is waiting for a frame here. Needs Mixer.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace engine {

class CaptureAudioBackend : public AudioBackend {
public:
    // Called with each rendered piece: interleaved frames of the mixer's channels.
    using Sink = std::function<void(const float* frames, std::size_t frameCount)>;

    CaptureAudioBackend(int sampleRate, int channels, Sink sink);

    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop, double fromSeconds) override;
    void Stop(VoiceId voice) override { _mixer.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return _mixer.IsPlaying(voice); }
    double Position(VoiceId voice) const override { return _mixer.Position(voice); }
    void SetVolume(VoiceId voice, float volume) override { _mixer.SetVolume(voice, volume); }
    void SetPitch(VoiceId voice, float pitch) override { _mixer.SetPitch(voice, pitch); }
    // Renders deltaTime's worth of the mix into the sink.
    void Update(float deltaTime) override;

    const Mixer& mixer() const { return _mixer; }
    double SecondsCaptured() const;

private:
    Mixer _mixer;
    Sink _sink;
    double _owed = 0.0;  // frames due but not yet rendered (the part of a frame that is left)
    std::size_t _frames = 0;
    std::vector<float> _block;
};

}  // namespace engine
