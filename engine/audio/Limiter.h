#pragma once
// Limiter: the last stage of the mix. However many sounds overlap, no sample leaves it
// beyond its ceiling, and it gets there without the crackle of clipping: it looks a couple
// of milliseconds ahead, lowers the gain smoothly before a peak arrives and lets it rise
// again over a release time. Quiet passages pass untouched (gain exactly 1).
//
// The gain is the running minimum over the look-ahead of what each frame allows, averaged
// over the look-ahead once more, so it slopes down over the look-ahead and is already low
// enough when the peak comes out of the delay line; a rise is held to the release. Frames
// are interleaved, every channel given the same gain so the image does not shift.
// Needs nothing but the standard library.

#include <cstddef>
#include <vector>

namespace engine {

class Limiter {
public:
    // -1.2 dBFS: under the -1 dBFS a phone's encoder and a 16-bit file round to.
    static constexpr float kDefaultCeiling = 0.871f;
    static constexpr float kLookAheadSeconds = 0.002f;
    static constexpr float kReleaseSeconds = 0.15f;

    Limiter(int sampleRate, int channels, float ceiling = kDefaultCeiling);

    // In place; the output is the input delayed by LatencyFrames().
    void Process(float* frames, std::size_t frameCount);

    std::size_t LatencyFrames() const { return _lookAhead; }
    float Ceiling() const { return _ceiling; }
    // The lowest gain applied since the last reset: 1 when nothing needed limiting.
    float DeepestGain() const { return _deepest; }
    void ResetDeepestGain() { _deepest = 1.0f; }

private:
    float ProcessFrame(float allowed);

    int _channels;
    float _ceiling;
    std::size_t _lookAhead;
    float _releaseRise;  // share of the way back to 1 per frame
    // The delay line, one look-ahead of frames.
    std::vector<float> _delay;
    std::size_t _delayAt = 0;
    // The sliding minimum of the allowed gains: a ring of (frame number, gain) kept rising.
    struct Allowed {
        std::size_t frame;
        float gain;
    };
    std::vector<Allowed> _minimum;
    std::size_t _minimumHead = 0;
    std::size_t _minimumSize = 0;
    // The average of the last look-ahead + 1 minima.
    std::vector<float> _minima;
    std::size_t _minimaAt = 0;
    double _minimaSum;
    std::size_t _frame = 0;
    float _gain = 1.0f;
    float _deepest = 1.0f;
};

}  // namespace engine
