/*
 * Turns elapsed game time into rendered blocks of the mix. Play and the voice controls go to the
 * mixer, and Update renders the frames that have come due and passes each block to the sink.
 */
#include "engine/audio/CaptureAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr std::size_t kBlockFrames = 1024;
}  // namespace

CaptureAudioBackend::CaptureAudioBackend(int sampleRate, int channels, Sink sink)
    : _mixer(sampleRate, channels),
      _sink(std::move(sink)),
      _block(kBlockFrames * static_cast<std::size_t>(_mixer.Channels())) {}

VoiceId CaptureAudioBackend::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop,
                                  double fromSeconds) {
    // Asking for the samples now spares the mixer from holding the voice silent until they exist.
    if (clip) clip->Samples();
    return _mixer.Play(clip, volume, pitch, loop, fromSeconds);
}

void CaptureAudioBackend::Update(float deltaTime) {
    // At 22050 Hz a 1/60 s step is 367.5 frames: 367 are rendered and the half is carried, so the
    // next step renders 368.
    _owed += static_cast<double>(std::max(deltaTime, 0.0f)) * _mixer.SampleRate();
    auto due = static_cast<std::size_t>(std::floor(_owed));
    _owed -= static_cast<double>(due);
    while (due > 0) {
        const std::size_t count = std::min(due, kBlockFrames);
        _mixer.Render(_block.data(), count);
        if (_sink) _sink(_block.data(), count);
        _frames += count;
        due -= count;
    }
}

double CaptureAudioBackend::SecondsCaptured() const {
    return static_cast<double>(_frames) / _mixer.SampleRate();
}

}  // namespace engine
