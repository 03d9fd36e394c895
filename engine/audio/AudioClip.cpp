/*
 * Keeps a clip's samples, given whole or rendered on the first Samples() call. Both constructors
 * settle the frame count up front and run Check(), so length and format can be read without
 * rendering. The atomic _ready tells readers that _samples is in place and will not change again.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include "engine/core/Check.h"

namespace engine {

// _frameCount is declared before _samples, so the size is read before the vector is moved from.
// 88200 samples in 2 channels give 44100 frames.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : _name(std::move(name)),
      _frameCount(channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0),
      _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::move(samples)) {
    Check();
    // Check() must come first: it rejects a zero channel count, which would make this a division
    // by zero.
    if (_samples.size() % static_cast<std::size_t>(_channels) != 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} samples are not a whole number of {}-channel frames", _name,
                        _samples.size(), _channels));
    _ready = true;
}

AudioClip::AudioClip(std::string name, std::size_t frameCount, int sampleRate, int channels, Render render)
    : _name(std::move(name)),
      _frameCount(frameCount),
      _sampleRate(sampleRate),
      _channels(channels),
      _render(std::move(render)) {
    Check();
    if (!_render) throw std::invalid_argument(fmt::format("audio clip '{}': nothing renders it", _name));
}

void AudioClip::Check() const {
    if (_sampleRate <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': sample rate {} is not positive", _name, _sampleRate));
    if (_channels <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': channel count {} is not positive", _name, _channels));
}

const std::vector<float>& AudioClip::Samples() const {
    if (_ready) return _samples;
    // Threads that ask during the render wait here, then share its result.
    std::call_once(_rendered, [this] {
        std::vector<float> samples = std::exchange(_render, nullptr)();
        BRIMVALE_CHECK(samples.size() == _frameCount * static_cast<std::size_t>(_channels),
                       fmt::format("audio clip '{}': rendered {} samples for {} frames", _name,
                                   samples.size(), _frameCount));
        _samples = std::move(samples);
        // Set last, since a reader that sees true skips call_once and reads _samples at once.
        _ready = true;
    });
    return _samples;
}

bool AudioClip::IsRendered() const {
    return _ready;
}

double AudioClip::LengthPrecise() const {
    return static_cast<double>(_frameCount) / static_cast<double>(_sampleRate);
}

}  // namespace engine
