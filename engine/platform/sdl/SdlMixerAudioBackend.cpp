/*
 * Plays the engine's Mixer through a device opened by SDL_mixer. Create opens the device, builds
 * the Mixer to match it and installs Fill as the hook; from then on the sound thread pulls each
 * buffer through Render, while the game's calls reach the same Mixer under _mutex. Clips without
 * samples take another path: Play and Prepare only note them through Ask, and Update later submits
 * them to the worker, so without Update they would never be handed over.
 */
#include "engine/platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/sdl/AlsaMessages.h"
#include "engine/platform/sdl/SdlLibraries.h"

namespace engine {

namespace {

// True from the start of Create until the backend is destroyed; the failure paths of Create clear
// it so that a later attempt can succeed.
std::atomic<bool> gOpen{false};
// Set by the first Create; SDL_mixer stays loaded for the rest of the process.
const MixerLibrary* gMix = nullptr;

bool OpenDevice(std::string& reason) {
    QuietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    // Asks for 44100 Hz stereo in buffers of 1024 frames, about 23 ms each.
    if (gMix->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = Mix_GetError();
        // Balances the SDL_InitSubSystem above, so a second attempt initialises audio afresh and
        // can pick another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create(std::string& error) {
    // The exchange tests and claims the flag in one step, so two callers at once cannot both get
    // through.
    if (gOpen.exchange(true)) {
        error = "a sound mixer is already open in this process";
        return nullptr;
    }
    std::string unloaded;
    gMix = MixerFunctions(unloaded);
    if (!gMix) {
        gOpen = false;
        error = "SDL_mixer does not load: " + unloaded;
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    std::string reason;
    if (!OpenDevice(reason)) {
        // The final 1 overwrites any driver already set in the environment. SDL reads the variable
        // when audio is initialised, which is why OpenDevice runs again in full.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string dummyReason;
        if (!OpenDevice(dummyReason)) {
            gOpen = false;
            error = "no sound: the device does not open (" + reason +
                    ") and neither does the dummy driver (" + dummyReason + ")";
            return nullptr;
        }
        Log::Warning("no sound device (" + reason + "); the game plays silently through SDL's dummy driver");
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->_dummy = driver && std::string(driver) == "dummy";
    // The device may have opened with other values than those asked for, so the Mixer and Render
    // go by what is reported here.
    gMix->Mix_QuerySpec(&backend->_rate, &backend->_format, &backend->_channels);
    if (backend->_format != AUDIO_S16SYS && backend->_format != AUDIO_F32SYS)
        Log::Error("the sound device opened in a format the game does not write; it plays silently");
    // Has to exist before the hook is installed, since the sound thread may call Render from that
    // moment on.
    backend->_mixer = std::make_unique<Mixer>(backend->_rate, backend->_channels);
    // SDL_mixer mixes nothing of its own: the hook's buffer is the whole output.
    gMix->Mix_HookMusic(&SdlMixerAudioBackend::Fill, backend.get());
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The hook goes first, so the sound thread no longer enters Render when the Mixer and the
    // other members are destroyed. The flag is cleared last, once the device is closed and a new
    // Create may open it.
    gMix->Mix_HookMusic(nullptr, nullptr);
    gMix->Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

void SdlMixerAudioBackend::Fill(void* backend, Uint8* stream, int bytes) {
    static_cast<SdlMixerAudioBackend*>(backend)->Render(stream, bytes);
}

void SdlMixerAudioBackend::Render(Uint8* stream, int bytes) {
    const bool floats = _format == AUDIO_F32SYS;
    if (!floats && _format != AUDIO_S16SYS) {
        std::memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    const std::size_t sampleBytes = floats ? sizeof(float) : sizeof(Sint16);
    // Samples count every channel, while the Mixer is asked for frames: 4096 bytes of 16-bit
    // stereo are 2048 samples, or 1024 frames.
    const std::size_t samples = static_cast<std::size_t>(bytes) / sampleBytes;
    _scratch.resize(samples);
    {
        // The lock covers the mixing alone; converting _scratch to the device's format needs no
        // lock, as only this thread touches it.
        const std::lock_guard lock(_mutex);
        _mixer->Render(_scratch.data(), samples / static_cast<std::size_t>(_channels));
    }
    if (floats) {
        std::memcpy(stream, _scratch.data(), samples * sizeof(float));
        return;
    }
    auto* out = reinterpret_cast<Sint16*>(stream);
    // Clamping keeps loud samples from overflowing 16 bits: 0.5 becomes 16384, and 1.5 is held at
    // 1.0 and becomes 32767.
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<Sint16>(std::lround(std::clamp(_scratch[i], -1.0f, 1.0f) * 32767.0f));
}

VoiceId SdlMixerAudioBackend::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop,
                                   double fromSeconds) {
    if (!clip->IsRendered()) Ask(clip, WorkQueue::Priority::Urgent);
    VoiceId voice = kNoVoice;
    {
        const std::lock_guard lock(_mutex);
        voice = _mixer->Play(clip, volume, pitch, loop, fromSeconds);
    }
    // The warning comes once per backend; later sounds that find no voice are dropped without a
    // message, and the caller gets kNoVoice.
    if (voice == kNoVoice && !_warnedBusy) {
        Log::Warning("all " + std::to_string(Mixer::kMaxVoices) + " voices are busy; sounds are dropped");
        _warnedBusy = true;
    }
    return voice;
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    const std::lock_guard lock(_mutex);
    _mixer->Stop(voice);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    const std::lock_guard lock(_mutex);
    return _mixer->IsPlaying(voice);
}

double SdlMixerAudioBackend::Position(VoiceId voice) const {
    const std::lock_guard lock(_mutex);
    return _mixer->Position(voice);
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    const std::lock_guard lock(_mutex);
    _mixer->SetVolume(voice, volume);
}

void SdlMixerAudioBackend::SetPitch(VoiceId voice, float pitch) {
    const std::lock_guard lock(_mutex);
    _mixer->SetPitch(voice, pitch);
}

// Null clips and clips already rendered are ignored.
void SdlMixerAudioBackend::Prepare(const AudioClipPtr& clip) {
    if (clip && !clip->IsRendered()) Ask(clip, WorkQueue::Priority::Normal);
}

void SdlMixerAudioBackend::Ask(const AudioClipPtr& clip, WorkQueue::Priority priority) {
    // Entries stay in _asked after the job is handed over, so a clip is queued at most once in the
    // backend's life.
    if (_asked.insert(clip).second) _queued.emplace_back(clip, priority);
}

void SdlMixerAudioBackend::Update(float) {
    const auto hand = [this](const AudioClipPtr& clip, WorkQueue::Priority priority) {
        // The job holds its own copy of the clip pointer, because it may run after the queue entry
        // is erased. Asking for Samples is what makes the clip render.
        _renderer.Submit<bool>([clip] { return !clip->Samples().empty(); }, priority);
    };
    // Urgent jobs each go to the front of the worker's queue: handed over last to first,
    // they keep the order they were asked for in.
    for (auto it = _queued.rbegin(); it != _queued.rend(); ++it)
        if (it->second == WorkQueue::Priority::Urgent) hand(it->first, it->second);
    // With the urgent jobs gone, the front of the queue is the prepared clip that has waited
    // longest.
    std::erase_if(_queued, [](const auto& job) { return job.second == WorkQueue::Priority::Urgent; });
    // Clips only prepared go one a frame: where there are no threads (the web) a job runs as
    // it is handed over, and a frame that made every tune at once would stall for seconds.
    if (!_queued.empty()) {
        // Handed over before the erase, since hand receives references into that front entry.
        hand(_queued.front().first, _queued.front().second);
        _queued.erase(_queued.begin());
    }
}

}  // namespace engine
