#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

RecordingAudioBackend::RecordingAudioBackend(std::size_t keptCalls)
    : keptCalls_(std::max<std::size_t>(keptCalls, 1)) {}

void RecordingAudioBackend::Record(AudioCall call) {
    if (calls_.size() == keptCalls_) calls_.pop_front();
    calls_.push_back(std::move(call));
    ++callCount_;
}

VoiceId RecordingAudioBackend::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    if (!clip) throw std::invalid_argument("audio backend: Play needs a clip");
    const VoiceId voice = nextVoice_++;
    Record({.kind = AudioCall::Kind::Play,
            .voice = voice,
            .time = now_,
            .clip = clip->Name(),
            .volume = volume,
            .pitch = pitch,
            .loop = loop});
    // An empty clip has nothing to play, looping or not.
    if (clip->FrameCount() > 0) voices_[voice] = Voice{clip->LengthPrecise(), 0.0, pitch, loop};
    return voice;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    Record({.kind = AudioCall::Kind::Stop, .voice = voice, .time = now_});
    voices_.erase(voice);
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.contains(voice);
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    Record({.kind = AudioCall::Kind::SetVolume, .voice = voice, .time = now_, .volume = volume});
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
    Record({.kind = AudioCall::Kind::SetPitch, .voice = voice, .time = now_, .pitch = pitch});
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void RecordingAudioBackend::Update(float deltaTime) {
    const double step = static_cast<double>(deltaTime);
    now_ += step;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.position += step * static_cast<double>(v.pitch);
        it = !v.loop && v.position >= v.length ? voices_.erase(it) : std::next(it);
    }
}

std::vector<AudioCall> RecordingAudioBackend::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> result;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(result),
                 [kind](const AudioCall& call) { return call.kind == kind; });
    return result;
}

}  // namespace engine
