/*
 * Logs each audio call and simulates how long the voices last, without touching any samples. The
 * log and the voice table are separate: a call is recorded even when its voice is unknown or over,
 * while the table holds just the voices still playing. Update alone moves the clock that stamps
 * the calls and ends the voices.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// With a limit of 0, Record would pop from an empty deque on the first call.
RecordingAudioBackend::RecordingAudioBackend(std::size_t keptCalls)
    : _keptCalls(std::max<std::size_t>(keptCalls, 1)) {}

void RecordingAudioBackend::Record(AudioCall call) {
    // One call is added at a time, so testing for equality is enough to keep the log within its
    // limit.
    if (_calls.size() == _keptCalls) _calls.pop_front();
    _calls.push_back(std::move(call));
    ++_callCount;
}

VoiceId RecordingAudioBackend::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop,
                                    double fromSeconds) {
    if (!clip) throw std::invalid_argument("audio backend: Play needs a clip");
    const VoiceId voice = _nextVoice++;
    // The log keeps the arguments as given, so a negative start shows up here although playback
    // begins at 0.
    Record({.kind = AudioCall::Kind::Play,
            .voice = voice,
            .time = _now,
            .clip = clip->Name(),
            .volume = volume,
            .pitch = pitch,
            .loop = loop,
            .from = fromSeconds});
    const double length = clip->LengthPrecise();
    double position = std::max(fromSeconds, 0.0);
    if (loop && length > 0.0) position = std::fmod(position, length);
    // An empty clip has nothing to play, looping or not, nor has one started past its end.
    if (length > 0.0 && position < length) _voices[voice] = Voice{length, position, pitch, loop};
    return voice;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    Record({.kind = AudioCall::Kind::Stop, .voice = voice, .time = _now});
    _voices.erase(voice);
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    return _voices.contains(voice);
}

double RecordingAudioBackend::Position(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0 : it->second.position;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    Record({.kind = AudioCall::Kind::SetVolume, .voice = voice, .time = _now, .volume = volume});
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
    Record({.kind = AudioCall::Kind::SetPitch, .voice = voice, .time = _now, .pitch = pitch});
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.pitch = pitch;
}

void RecordingAudioBackend::Update(float deltaTime) {
    const double step = static_cast<double>(deltaTime);
    _now += step;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        // Position counts clip seconds, so a 2 s clip at pitch 2 ends after 1 s on the clock.
        v.position += step * static_cast<double>(v.pitch);
        // Play stores no voice with a length of 0, so the divisor is never zero.
        if (v.loop) v.position = std::fmod(v.position, v.length);
        it = !v.loop && v.position >= v.length ? _voices.erase(it) : std::next(it);
    }
}

// Searches the kept calls only, so those already dropped from the log are missing from the result.
std::vector<AudioCall> RecordingAudioBackend::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> result;
    std::copy_if(_calls.begin(), _calls.end(), std::back_inserter(result),
                 [kind](const AudioCall& call) { return call.kind == kind; });
    return result;
}

}  // namespace engine
