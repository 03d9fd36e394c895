/*
 * Keeps peaks within the ceiling by delaying the sound while its gain is worked out from frames
 * still to come. Process measures each incoming frame, ProcessFrame turns the gain it allows into
 * the gain to apply, and that gain goes to the frame leaving the delay line. State carries over
 * between calls, so a stream may be cut into blocks of any size but must pass through in order.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At 48000 Hz the look-ahead is 96 frames and the average spans 97. At least 1 frame is kept, so
// the wrap of the delay index never divides by zero. The minima start at 1 and their sum at the
// window size, an average of exactly 1.
Limiter::Limiter(int sampleRate, int channels, float ceiling)
    : _channels(std::max(channels, 1)),
      _ceiling(ceiling),
      _lookAhead(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(static_cast<double>(kLookAheadSeconds) * sampleRate)))),
      _releaseRise(
          static_cast<float>(1.0 - std::exp(-1.0 / (static_cast<double>(kReleaseSeconds) * sampleRate)))),
      _delay(_lookAhead * static_cast<std::size_t>(_channels), 0.0f),
      _minimum(_lookAhead + 1),
      _minima(_lookAhead + 1, 1.0f),
      _minimaSum(static_cast<double>(_lookAhead + 1)) {}

float Limiter::ProcessFrame(float allowed) {
    const std::size_t window = _minimum.size();
    // Gains no lower than the new one can never be the minimum again.
    while (_minimumSize > 0 && _minimum[(_minimumHead + _minimumSize - 1) % window].gain >= allowed)
        --_minimumSize;
    _minimum[(_minimumHead + _minimumSize) % window] = {_frame, allowed};
    ++_minimumSize;
    while (_minimum[_minimumHead].frame + window <= _frame) {
        _minimumHead = (_minimumHead + 1) % window;
        --_minimumSize;
    }
    const float lowest = _minimum[_minimumHead].gain;

    _minimaSum += static_cast<double>(lowest) - static_cast<double>(_minima[_minimaAt]);
    _minima[_minimaAt] = lowest;
    _minimaAt = (_minimaAt + 1) % window;
    // Every minimum averaged covers the frame leaving the delay line, so the average does too.
    const float smooth = static_cast<float>(_minimaSum / static_cast<double>(window));
    ++_frame;

    // A fall is taken at once, while a rise covers only a small share of the distance to 1 per
    // frame.
    _gain = std::min(smooth, _gain + (1.0f - _gain) * _releaseRise);
    _deepest = std::min(_deepest, _gain);
    return _gain;
}

void Limiter::Process(float* frames, std::size_t frameCount) {
    const auto channels = static_cast<std::size_t>(_channels);
    for (std::size_t i = 0; i < frameCount; ++i) {
        float* frame = frames + i * channels;
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::abs(frame[c]));
        // A peak of 1.742 against a ceiling of 0.871 allows a gain of 0.5.
        const float gain = ProcessFrame(peak > _ceiling ? _ceiling / peak : 1.0f);
        float* delayed = _delay.data() + _delayAt * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            const float out = delayed[c] * gain;
            delayed[c] = frame[c];
            // Rounding in the running average may leave a hair over the ceiling.
            frame[c] = std::clamp(out, -_ceiling, _ceiling);
        }
        _delayAt = (_delayAt + 1) % _lookAhead;
    }
}

}  // namespace engine
