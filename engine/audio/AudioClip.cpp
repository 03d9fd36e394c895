#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels) {
    if (sampleRate_ <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': sample rate {} is not positive", name_, sampleRate_));
    if (channels_ <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': channel count {} is not positive", name_, channels_));
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} samples are not a whole number of {}-channel frames", name_,
                        samples_.size(), channels_));
}

double AudioClip::LengthPrecise() const {
    return static_cast<double>(FrameCount()) / static_cast<double>(sampleRate_);
}

}  // namespace engine
