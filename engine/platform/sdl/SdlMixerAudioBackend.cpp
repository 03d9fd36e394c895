#include "engine/platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/sdl/AlsaMessages.h"
#include "engine/platform/sdl/SdlLibraries.h"

namespace engine {

namespace {

// SDL_mixer's finished-channel callback carries no context, and there is one mixer per
// process: which voice each channel plays lives here, written by both threads.
std::array<std::atomic<VoiceId>, SdlMixerAudioBackend::kChannels> gChannelVoice{};
std::atomic<bool> gOpen{false};
// Set by the first Create; SDL_mixer stays loaded for the rest of the process.
const MixerLibrary* gMix = nullptr;

void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < SdlMixerAudioBackend::kChannels)
        gChannelVoice[static_cast<std::size_t>(channel)].store(kNoVoice);
}

std::atomic<VoiceId>& VoiceOn(int channel) {
    return gChannelVoice[static_cast<std::size_t>(channel)];
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int PitchStep(float pitch) {
    return std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), 5, 2000);
}

bool OpenDevice(std::string& reason) {
    QuietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (gMix->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create(std::string& error) {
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
    gMix->Mix_QuerySpec(&backend->_rate, &backend->_format, &backend->_channels);
    for (auto& voice : gChannelVoice) voice.store(kNoVoice);
    gMix->Mix_AllocateChannels(kChannels);
    gMix->Mix_ChannelFinished(OnChannelFinished);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    gMix->Mix_ChannelFinished(nullptr);
    gMix->Mix_HaltChannel(-1);
    for (auto& [key, chunk] : _chunks) gMix->Mix_FreeChunk(chunk.chunk);
    gMix->Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

SdlMixerAudioBackend::Converted SdlMixerAudioBackend::Convert(const AudioClip& clip, int step, int rate,
                                                              Uint16 format, int channels) {
    Converted out;
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip.SampleRate() * step / 100.0)));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()),
                                                 sourceRate, format, static_cast<Uint8>(channels), rate);
    if (!stream) {
        out.error = "sound '" + clip.Name() + "' cannot be converted for the mixer: " + SDL_GetError();
        return out;
    }
    const std::vector<float>& samples = clip.Samples();
    SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
    // The resampler keeps its last stretch back even when flushed: feed it a tenth of a
    // second of silence and cut the result to the clip's true length below.
    const std::vector<float> silence(static_cast<std::size_t>(sourceRate / 10 * clip.Channels()), 0.0f);
    SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size() * sizeof(float)));
    SDL_AudioStreamFlush(stream);
    // The resampler hands out what it holds in pieces: read until it has nothing left.
    for (int available = SDL_AudioStreamAvailable(stream); available > 0;
         available = SDL_AudioStreamAvailable(stream)) {
        const std::size_t at = out.data.size();
        out.data.resize(at + static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, out.data.data() + at, available);
        out.data.resize(at + static_cast<std::size_t>(std::max(got, 0)));
        if (got <= 0) break;
    }
    SDL_FreeAudioStream(stream);
    const std::size_t bytesPerFrame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    const auto frames =
        static_cast<std::size_t>(std::llround(static_cast<double>(clip.FrameCount()) * rate / sourceRate));
    out.data.resize(std::min(out.data.size(), frames * bytesPerFrame));
    return out;
}

SdlMixerAudioBackend::Chunk& SdlMixerAudioBackend::ChunkFor(const AudioClipPtr& clip, int step,
                                                            bool onWorker) {
    const auto key = std::make_pair(clip.get(), step);
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    Chunk& chunk = _chunks[key];
    chunk.clip = clip;
    const auto convert = [clip, step, rate = _rate, format = _format, channels = _channels] {
        return Convert(*clip, step, rate, format, channels);
    };
    if (onWorker || !clip->IsRendered()) {
        // Handed to the worker at the next Update, after the frame that asked has been
        // shown; a sound wanted now goes ahead of the ones only prepared.
        chunk.waiting = convert;
        _queued.push_back({key, onWorker ? WorkQueue::Priority::Normal : WorkQueue::Priority::Urgent});
    } else {
        chunk.converting = std::async(std::launch::deferred, convert).share();
    }
    return chunk;
}

void SdlMixerAudioBackend::SubmitQueued() {
    // Urgent jobs each go to the front of the worker's queue: handed over last to first,
    // they keep the order they were asked for in.
    for (auto it = _queued.rbegin(); it != _queued.rend(); ++it)
        if (it->second == WorkQueue::Priority::Urgent) Submit(it->first, it->second);
    for (const auto& [key, priority] : _queued)
        if (priority == WorkQueue::Priority::Normal) Submit(key, priority);
    _queued.clear();
}

void SdlMixerAudioBackend::Submit(const ChunkKey& key, WorkQueue::Priority priority) {
    const auto it = _chunks.find(key);
    // Made already: someone could not wait for it.
    if (it == _chunks.end() || !it->second.waiting) return;
    it->second.converting =
        _converter.Submit<Converted>(std::exchange(it->second.waiting, nullptr), priority);
}

bool SdlMixerAudioBackend::Finish(Chunk& chunk, Wait wait) {
    Converted converted;
    if (chunk.waiting) {
        if (wait == Wait::No) return false;
        converted = std::exchange(chunk.waiting, nullptr)();
    } else {
        if (!chunk.converting.valid()) return true;
        if (wait == Wait::No &&
            chunk.converting.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            return false;
        converted = chunk.converting.get();
        chunk.converting = {};
    }
    if (!converted.error.empty()) Log::Error(converted.error);
    chunk.data = std::move(converted.data);
    chunk.chunk = gMix->Mix_QuickLoad_RAW(chunk.data.data(), static_cast<Uint32>(chunk.data.size()));
    return true;
}

SdlMixerAudioBackend::Chunk& SdlMixerAudioBackend::ReadyChunkFor(const AudioClipPtr& clip, float pitch) {
    Chunk& chunk = ChunkFor(clip, PitchStep(pitch), false);
    Finish(chunk, Wait::Yes);
    return chunk;
}

void SdlMixerAudioBackend::Prepare(const AudioClipPtr& clip) {
    if (clip) ChunkFor(clip, PitchStep(1.0f), true);
}

double SdlMixerAudioBackend::PlaybackSeconds(const AudioClipPtr& clip, float pitch) {
    const Chunk& chunk = ReadyChunkFor(clip, pitch);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(_format) / 8 * _channels;
    return static_cast<double>(chunk.data.size()) / bytesPerFrame / _rate;
}

bool SdlMixerAudioBackend::Start(int channel, VoiceId voice, Chunk& chunk, bool loop) {
    // The channel says whose it is before it starts, so a sound over at once still clears it.
    VoiceOn(channel).store(voice);
    if (!chunk.chunk || gMix->Mix_PlayChannel(channel, chunk.chunk, loop ? -1 : 0) < 0) {
        VoiceOn(channel).store(kNoVoice);
        return false;
    }
    return true;
}

VoiceId SdlMixerAudioBackend::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    const VoiceId voice = _nextVoice++;
    const int step = PitchStep(pitch);
    Chunk& chunk = ChunkFor(clip, step, false);
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (VoiceOn(c).load() == kNoVoice && !gMix->Mix_Playing(c)) channel = c;
    if (channel < 0) {
        if (!_warnedBusy)
            Log::Warning("all " + std::to_string(kChannels) + " sound channels are busy; sounds are dropped");
        _warnedBusy = true;
        return voice;
    }
    gMix->Mix_Volume(channel, MixVolume(volume));
    if (!Finish(chunk, Wait::No)) {
        // The channel is this voice's while its chunk is made.
        VoiceOn(channel).store(voice);
        _voices[voice] = {channel, clip, loop, step, false};
    } else if (Start(channel, voice, chunk, loop)) {
        _voices[voice] = {channel, clip, loop, step, true};
    }
    return voice;
}

const SdlMixerAudioBackend::Voice* SdlMixerAudioBackend::Playing(VoiceId voice) const {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || VoiceOn(it->second.channel).load() != voice) return nullptr;
    return &it->second;
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    if (const Voice* v = Playing(voice)) {
        if (v->started)
            gMix->Mix_HaltChannel(v->channel);
        else
            VoiceOn(v->channel).store(kNoVoice);
    }
    _voices.erase(voice);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    return Playing(voice) != nullptr;
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const Voice* v = Playing(voice)) gMix->Mix_Volume(v->channel, MixVolume(volume));
}

void SdlMixerAudioBackend::SetPitch(VoiceId voice, float pitch) {
    auto it = _voices.find(voice);
    if (!Playing(voice) || !it->second.loop) return;
    Voice& v = it->second;
    v.pitchStep = PitchStep(pitch);
    if (!v.started) return;  // starts at the new pitch once its chunk is ready
    Chunk& chunk = ReadyChunkFor(v.clip, pitch);
    gMix->Mix_HaltChannel(v.channel);
    if (!Start(v.channel, voice, chunk, true)) _voices.erase(voice);
}

void SdlMixerAudioBackend::Update(float) {
    SubmitQueued();
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        if (!v.started && VoiceOn(v.channel).load() == it->first) {
            Chunk& chunk = ChunkFor(v.clip, v.pitchStep, true);
            if (Finish(chunk, Wait::No)) {
                v.started = true;
                if (!Start(v.channel, it->first, chunk, v.loop)) {
                    it = _voices.erase(it);
                    continue;
                }
            }
        }
        ++it;
    }
    std::erase_if(_voices,
                  [](const auto& entry) { return VoiceOn(entry.second.channel).load() != entry.first; });
}

}  // namespace engine
