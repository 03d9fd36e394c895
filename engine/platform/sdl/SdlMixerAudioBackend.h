#pragma once
// SdlMixerAudioBackend: the game's sound on a real device. SDL_mixer opens the device; the
// engine's own Mixer fills it, through SDL_mixer's music hook, on the sound card's thread:
// every voice, volume glide, fade and the limiter are the same arithmetic the headless
// capture runs, so what a test measures is what a player hears. The game's thread and the
// sound card's meet only at a lock around the Mixer, held for one call or one buffer.
//
// A clip whose samples are not rendered yet (synthesised on first use) is rendered on the
// backend's worker thread (one clip at a time, a clip being played ahead of those only
// prepared), so the frame that asks for it never waits: its voice reads as playing from
// the start and sounds as soon as the samples are there. The work is handed over at the
// next Update, so it never competes with drawing the frame that asked (the game's first,
// at start-up): every clip being played at once, the ones only prepared (Prepare(), before
// their first play) one a frame, which on the web, without threads, spreads the making of
// the tunes over the first frames instead of stalling one for seconds.
//
// Opening: the default sound device, and when none opens (a machine without a sound
// card), SDL's dummy driver with one warning, so the game runs silently rather than not
// at all. SDL_mixer is one mixer per process: only one backend may be open at a time.
// Needs SDL2 (audio), SDL2_mixer and the engine's Mixer.

#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"
#include "engine/core/WorkQueue.h"

namespace engine {

class SdlMixerAudioBackend : public AudioBackend {
public:
    // Null with the reason when not even the dummy driver opens, or a backend is open already.
    static std::unique_ptr<SdlMixerAudioBackend> Create(std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    // With Mixer::kMaxVoices playing a new sound is dropped (one warning) and its voice
    // reads as not playing.
    VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop, double fromSeconds) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    // Renders the clip on the worker thread, unless that is done or asked for already.
    void Prepare(const AudioClipPtr& clip) override;
    // Hands the worker the renders of clips being played, and one of those only prepared.
    void Update(float deltaTime) override;

    bool UsesDummyDriver() const { return _dummy; }
    int MixerRate() const { return _rate; }

private:
    SdlMixerAudioBackend() = default;
    // SDL_mixer's music hook, on the sound card's thread.
    static void Fill(void* backend, Uint8* stream, int bytes);
    void Render(Uint8* stream, int bytes);
    void Ask(const AudioClipPtr& clip, WorkQueue::Priority priority);

    bool _dummy = false;
    int _rate = 0;
    Uint16 _format = 0;
    int _channels = 0;
    mutable std::mutex _mutex;  // guards _mixer
    std::unique_ptr<Mixer> _mixer;
    std::vector<float> _scratch;                                        // the sound card's thread only
    std::vector<std::pair<AudioClipPtr, WorkQueue::Priority>> _queued;  // for the next Update
    std::set<AudioClipPtr> _asked;  // kept alive, so an address is never taken for another clip
    bool _warnedBusy = false;
    // Last, so it goes first: a render still running finishes before the rest goes.
    WorkQueue _renderer;
};

}  // namespace engine
