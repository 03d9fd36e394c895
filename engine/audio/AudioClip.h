#pragma once
// AudioClip: a sound held in memory as interleaved float PCM (-1..1) with its sample rate
// and channel count. Clips are immutable and shared (AudioClipPtr) by every source and voice
// that plays them, so a backend mixing on its own thread can keep one alive while it plays.
//
// A clip may also be made with its length only and a function that renders its samples:
// the samples are then made on the first Samples() call, by whichever thread asks first
// (a backend's converter, say), and kept. Everything but Samples() is known without
// rendering, so a run that never hears a clip (headless) never pays for making it.
// Needs nothing but the standard library.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Render = std::function<std::vector<float>()>;

    // Throws std::invalid_argument, naming the clip, for a rate or channel count that is not
    // positive or a sample count that is not a whole number of frames.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    // Rendered on first use; render must return frameCount * channels samples (a clip that
    // gets any other count is a coding fault in Samples()).
    AudioClip(std::string name, std::size_t frameCount, int sampleRate, int channels, Render render);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Interleaved: frame i of channel c is Samples()[i * Channels() + c].
    const std::vector<float>& Samples() const;
    // Whether Samples() is ready without rendering.
    bool IsRendered() const;
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t FrameCount() const { return _frameCount; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(LengthPrecise()); }
    double LengthPrecise() const;

private:
    void Check() const;

    std::string _name;
    std::size_t _frameCount;
    int _sampleRate;
    int _channels;
    mutable std::once_flag _rendered;
    mutable Render _render;  // dropped once it has run
    mutable std::vector<float> _samples;
    mutable std::atomic<bool> _ready{false};  // _samples is in place
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
