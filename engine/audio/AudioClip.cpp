#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)),
      frameCount_(channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {
    Check();
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} samples are not a whole number of {}-channel frames", name_,
                        samples_.size(), channels_));
    ready_ = true;
}

AudioClip::AudioClip(std::string name, std::size_t frameCount, int sampleRate, int channels, Render render)
    : name_(std::move(name)),
      frameCount_(frameCount),
      sampleRate_(sampleRate),
      channels_(channels),
      render_(std::move(render)) {
    Check();
    if (!render_) throw std::invalid_argument(fmt::format("audio clip '{}': nothing renders it", name_));
}

void AudioClip::Check() const {
    if (sampleRate_ <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': sample rate {} is not positive", name_, sampleRate_));
    if (channels_ <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': channel count {} is not positive", name_, channels_));
}

const std::vector<float>& AudioClip::Samples() const {
    if (ready_) return samples_;
    std::call_once(rendered_, [this] {
        std::vector<float> samples = std::exchange(render_, nullptr)();
        if (samples.size() != frameCount_ * static_cast<std::size_t>(channels_))
            throw std::logic_error(fmt::format("audio clip '{}': rendered {} samples for {} frames", name_,
                                               samples.size(), frameCount_));
        samples_ = std::move(samples);
        ready_ = true;
    });
    return samples_;
}

bool AudioClip::IsRendered() const { return ready_; }

double AudioClip::LengthPrecise() const {
    return static_cast<double>(frameCount_) / static_cast<double>(sampleRate_);
}

}  // namespace engine
