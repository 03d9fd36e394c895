#pragma once
// SdlMixerAudioBackend: plays the game's synthesised clips through SDL_mixer. Each clip is
// converted once per pitch it is played at into a chunk in the mixer's own format and rate
// (pitch is a playback-rate factor: the clip is resampled as if it had been recorded that
// much faster), and kept for the next time. Voices run on the mixer's channels; a channel
// that finishes reports it from the audio thread, so IsPlaying turns false on its own.
// With every channel busy a new sound is dropped (one warning) and its voice reads as not
// playing. Changing the pitch of a looping voice restarts its loop at the new pitch; a
// one-shot keeps the pitch it started with, being over soon anyway.
//
// A clip whose samples are not rendered yet (synthesised on first use) is rendered and
// converted on the backend's worker thread (one clip at a time, a clip being played ahead
// of those only prepared), so the frame that asks for it never waits: its voice
// holds its channel and reads as playing from the start, and sounds as soon as the chunk
// is ready (Update starts it). The work is handed over at the next Update, so it never
// competes with drawing the frame that asked (the game's first, at start-up). Prepare()
// asks for that work before the first play.
//
// Opening: the default sound device, and when none opens (a machine without a sound
// card), SDL's dummy driver with one warning, so the game runs silently rather than not
// at all. SDL_mixer is one mixer per process: only one backend may be open at a time.
// Needs SDL2 (audio) and SDL2_mixer.

#include <SDL_mixer.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/WorkQueue.h"

namespace engine {

class SdlMixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null with the reason when not even the dummy driver opens, or a backend is open already.
    static std::unique_ptr<SdlMixerAudioBackend> Create(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    // Converts the clip at pitch 1 on a worker thread, unless it is converted already.
    void Prepare(const AudioClipPtr& clip) override;
    // Starts voices whose chunk has become ready; forgets voices that have finished.
    void Update(float deltaTime) override;

    bool UsesDummyDriver() const { return _dummy; }
    int MixerRate() const { return _rate; }
    // How long the clip lasts when played at this pitch (its chunk is made if need be).
    double PlaybackSeconds(const AudioClipPtr& clip, float pitch);
    std::size_t CachedChunks() const { return _chunks.size(); }

private:
    // The mixer's bytes of one clip at one pitch, and why they are missing when they are.
    struct Converted {
        std::vector<Uint8> data;
        std::string error;
    };
    using ChunkKey = std::pair<const AudioClip*, int>;  // the clip and the pitch in hundredths
    struct Chunk {
        AudioClipPtr clip;                         // keeps the clip, and so the cache key, alive
        std::function<Converted()> waiting;        // the worker's job, not handed over yet
        std::shared_future<Converted> converting;  // valid while the worker has it
        std::vector<Uint8> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel;
        AudioClipPtr clip;
        bool loop;
        int pitchStep;
        bool started;  // false while its chunk is still being made
    };
    enum class Wait { Yes, No };

    // Played `step / 100` times faster is the same as recorded at that much higher a rate.
    // Reads only the clip and the mixer's format given, so it runs on any thread.
    static Converted Convert(const AudioClip& clip, int step, int rate, Uint16 format, int channels);

    SdlMixerAudioBackend() = default;
    // The chunk of the clip at the pitch; made on a worker when the clip still needs
    // rendering (or asked for so), on this thread otherwise.
    Chunk& ChunkFor(const AudioClipPtr& clip, int pitchStep, bool onWorker);
    Chunk& ReadyChunkFor(const AudioClipPtr& clip, float pitch);
    // Whether the chunk is ready to play, waiting for its worker (or making it here) if
    // asked to.
    bool Finish(Chunk& chunk, Wait wait);
    void SubmitQueued();
    void Submit(const ChunkKey& key, WorkQueue::Priority priority);
    bool Start(int channel, VoiceId voice, Chunk& chunk, bool loop);
    const Voice* Playing(VoiceId voice) const;

    bool _dummy = false;
    int _rate = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::map<ChunkKey, Chunk> _chunks;
    std::vector<std::pair<ChunkKey, WorkQueue::Priority>> _queued;  // for the next Update
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = kNoVoice + 1;
    bool _warnedBusy = false;
    // Last, so it goes first: its remaining conversions finish before the chunks they fill.
    WorkQueue _converter;
};

}  // namespace engine
