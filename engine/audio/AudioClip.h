#pragma once
// AudioClip: a sound held in memory as interleaved float PCM (-1..1) with its sample rate
// and channel count. Clips are immutable and shared (AudioClipPtr) by every source and voice
// that plays them, so a backend mixing on its own thread can keep one alive while it plays.
// Needs nothing but the standard library.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Throws std::invalid_argument, naming the clip, for a rate or channel count that is not
    // positive or a sample count that is not a whole number of frames.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);

    const std::string& Name() const { return name_; }
    // Interleaved: frame i of channel c is Samples()[i * Channels() + c].
    const std::vector<float>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(LengthPrecise()); }
    double LengthPrecise() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    int channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
