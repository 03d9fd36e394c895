#include "engine/platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// SDL_mixer's finished-channel callback carries no context, and there is one mixer per
// process: which voice each channel plays lives here, written by both threads.
std::array<std::atomic<VoiceId>, SdlMixerAudioBackend::kChannels> gChannelVoice{};
std::atomic<bool> gOpen{false};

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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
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
    backend->dummy_ = driver && std::string(driver) == "dummy";
    Mix_QuerySpec(&backend->rate_, &backend->format_, &backend->channels_);
    for (auto& voice : gChannelVoice) voice.store(kNoVoice);
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(OnChannelFinished);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

SdlMixerAudioBackend::Chunk& SdlMixerAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
    const int step = PitchStep(pitch);
    const auto key = std::make_pair(clip.get(), step);
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;

    // Played `step / 100` times faster is the same as recorded at that much higher a rate.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->SampleRate() * step / 100.0)));
    Chunk chunk;
    chunk.clip = clip;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip->Channels()),
                                                 sourceRate, format_, static_cast<Uint8>(channels_), rate_);
    if (stream) {
        const std::vector<float>& samples = clip->Samples();
        SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        // The resampler keeps its last stretch back even when flushed: feed it a tenth of a
        // second of silence and cut the result to the clip's true length below.
        const std::vector<float> silence(static_cast<std::size_t>(sourceRate / 10 * clip->Channels()), 0.0f);
        SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size() * sizeof(float)));
        SDL_AudioStreamFlush(stream);
        // The resampler hands out what it holds in pieces: read until it has nothing left.
        for (int available = SDL_AudioStreamAvailable(stream); available > 0;
             available = SDL_AudioStreamAvailable(stream)) {
            const std::size_t at = chunk.data.size();
            chunk.data.resize(at + static_cast<std::size_t>(available));
            const int got = SDL_AudioStreamGet(stream, chunk.data.data() + at, available);
            chunk.data.resize(at + static_cast<std::size_t>(std::max(got, 0)));
            if (got <= 0) break;
        }
        SDL_FreeAudioStream(stream);
        const std::size_t bytesPerFrame =
            static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
        const auto frames = static_cast<std::size_t>(
            std::llround(static_cast<double>(clip->FrameCount()) * rate_ / sourceRate));
        chunk.data.resize(std::min(chunk.data.size(), frames * bytesPerFrame));
    } else {
        Log::Error("sound '" + clip->Name() + "' cannot be converted for the mixer: " + SDL_GetError());
    }
    chunk.chunk = Mix_QuickLoad_RAW(chunk.data.data(), static_cast<Uint32>(chunk.data.size()));
    return chunks_.emplace(key, std::move(chunk)).first->second;
}

double SdlMixerAudioBackend::PlaybackSeconds(const AudioClipPtr& clip, float pitch) {
    const Chunk& chunk = ChunkFor(clip, pitch);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    return static_cast<double>(chunk.data.size()) / bytesPerFrame / rate_;
}

bool SdlMixerAudioBackend::Start(int channel, VoiceId voice, Chunk& chunk, bool loop) {
    // The channel says whose it is before it starts, so a sound over at once still clears it.
    VoiceOn(channel).store(voice);
    if (!chunk.chunk || Mix_PlayChannel(channel, chunk.chunk, loop ? -1 : 0) < 0) {
        VoiceOn(channel).store(kNoVoice);
        return false;
    }
    return true;
}

VoiceId SdlMixerAudioBackend::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    const VoiceId voice = nextVoice_++;
    Chunk& chunk = ChunkFor(clip, pitch);
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c)
        if (VoiceOn(c).load() == kNoVoice && !Mix_Playing(c)) channel = c;
    if (channel < 0) {
        if (!warnedBusy_)
            Log::Warning("all " + std::to_string(kChannels) + " sound channels are busy; sounds are dropped");
        warnedBusy_ = true;
        return voice;
    }
    Mix_Volume(channel, MixVolume(volume));
    if (Start(channel, voice, chunk, loop)) voices_[voice] = {channel, clip, loop};
    return voice;
}

const SdlMixerAudioBackend::Voice* SdlMixerAudioBackend::Playing(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || VoiceOn(it->second.channel).load() != voice) return nullptr;
    return &it->second;
}

void SdlMixerAudioBackend::Stop(VoiceId voice) {
    if (const Voice* v = Playing(voice)) Mix_HaltChannel(v->channel);
    voices_.erase(voice);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    return Playing(voice) != nullptr;
}

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const Voice* v = Playing(voice)) Mix_Volume(v->channel, MixVolume(volume));
}

void SdlMixerAudioBackend::SetPitch(VoiceId voice, float pitch) {
    const Voice* v = Playing(voice);
    if (!v || !v->loop) return;
    const int channel = v->channel;
    Chunk& chunk = ChunkFor(v->clip, pitch);
    Mix_HaltChannel(channel);
    if (!Start(channel, voice, chunk, true)) voices_.erase(voice);
}

void SdlMixerAudioBackend::Update(float) {
    std::erase_if(voices_,
                  [](const auto& entry) { return VoiceOn(entry.second.channel).load() != entry.first; });
}

}  // namespace engine
