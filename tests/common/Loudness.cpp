/*
 * Measures sounds by turning samples into power and power into decibels. Most measures share one
 * path: FilteredPower filters the channels and sums their squares per frame, BlockPowers averages
 * that over overlapping blocks, and the public function picks or gates the blocks. ShareBelow uses
 * a Fourier transform instead, and PeakDbfs reads the samples directly.
 */
#include "tests/common/Loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace testing_support {

namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kHopSeconds = 0.1;

// The usual bilinear biquads (the Audio EQ Cookbook's), for any sample rate.
struct Biquad {
    double b0, b1, b2, a1, a2;

    static Biquad LowPass(double hertz, double q, int rate) {
        const double w = 2.0 * std::numbers::pi * hertz / rate, alpha = std::sin(w) / (2.0 * q),
                     c = std::cos(w);
        return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad HighPass(double hertz, double q, int rate) {
        const double w = 2.0 * std::numbers::pi * hertz / rate, alpha = std::sin(w) / (2.0 * q),
                     c = std::cos(w);
        return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // The shelf lifts high frequencies by a squared, hence the division by 40: for 4 dB, a is
    // 1.259 and a squared 1.585, which is 4 dB in amplitude. Low frequencies keep a gain of 1.
    static Biquad HighShelf(double hertz, double gainDb, double q, int rate) {
        const double a = std::pow(10.0, gainDb / 40.0), w = 2.0 * std::numbers::pi * hertz / rate;
        const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), r = 2.0 * std::sqrt(a) * alpha;
        return Normalised(a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
                          a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r,
                          2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r);
    }
    static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
        return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
    }

    // Filters in place, so x1 must take the unfiltered v before y overwrites it. The history is
    // local and starts at silence, which lets one Biquad serve several channels.
    void Apply(std::vector<double>& x) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
};

std::vector<double> Channel(const Sound& sound, int channel) {
    std::vector<double> out(sound.Frames());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<double>(
            sound.samples[i * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(channel)]);
    return out;
}

// Per frame, the summed power of the channels after the filters.
std::vector<double> FilteredPower(const Sound& sound, const std::vector<Biquad>& filters) {
    // Each channel is filtered as its own copy, in the order of the list. With no filters the
    // result is the plain squared samples, as LongestSilence needs.
    std::vector<double> power(sound.Frames(), 0.0);
    for (int c = 0; c < sound.channels; ++c) {
        std::vector<double> x = Channel(sound, c);
        for (const Biquad& filter : filters) filter.Apply(x);
        for (std::size_t i = 0; i < x.size(); ++i) power[i] += x[i] * x[i];
    }
    return power;
}

std::vector<Biquad> KWeighting(int rate) {
    return {Biquad::HighShelf(1500.0, 4.0, 1.0 / std::numbers::sqrt2, rate),
            Biquad::HighPass(38.0, 0.5, rate)};
}

// Mean power of each 400 ms block, every 100 ms; a short sound is one block, padded.
std::vector<double> BlockPowers(std::vector<double> power, int rate) {
    const auto size = static_cast<std::size_t>(kBlockSeconds * rate);
    const auto hop = static_cast<std::size_t>(kHopSeconds * rate);
    // Padding guarantees at least one block, which the callers that dereference max_element depend
    // on.
    if (power.size() < size) power.resize(size, 0.0);
    // sums[i] holds the total of the first i values, so a block costs one subtraction. One second
    // at 44100 Hz has blocks of 17640 frames every 4410, seven in all; a tail too short for
    // another block is left out.
    std::vector<double> sums(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) sums[i + 1] = sums[i] + power[i];
    std::vector<double> blocks;
    for (std::size_t start = 0; start + size <= power.size(); start += hop)
        blocks.push_back((sums[start + size] - sums[start]) / static_cast<double>(size));
    return blocks;
}

// In place, radix 2: the length must be a power of two.
void Fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Puts the items in bit-reversed order; j counts with its carry running down from the top bit.
    // For n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being
    // swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step =
            std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                const std::complex<double> even = x[i + k], odd = x[i + k + length / 2] * w;
                x[i + k] = even + odd;
                x[i + k + length / 2] = even - odd;
            }
        }
    }
}

double Lufs(double meanPower) {
    // The floor keeps the logarithm finite: silence gives about -200.7, well under the -70 gate.
    return -0.691 + 10.0 * std::log10(std::max(meanPower, 1e-20));
}

}  // namespace

double PeakDbfs(const Sound& sound) {
    float peak = 0.0f;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    return peak > 0.0f ? 20.0 * std::log10(static_cast<double>(peak))
                       : -std::numeric_limits<double>::infinity();
}

double IntegratedLoudness(const Sound& sound) {
    const std::vector<double> blocks =
        BlockPowers(FilteredPower(sound, KWeighting(sound.sampleRate)), sound.sampleRate);
    // Averages powers, not decibels, over the blocks above the threshold; 0 means that none
    // passed.
    const auto gatedMean = [&](double threshold) {
        double sum = 0.0;
        int count = 0;
        for (double p : blocks)
            if (Lufs(p) > threshold) {
                sum += p;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute == 0.0) return -std::numeric_limits<double>::infinity();
    // The second gate lies 10 below the mean of the first pass. With one block at -20 and one at
    // -50, that mean is about -23, the gate -33, and the result -20. The loudest block is never
    // under the mean, so something always passes.
    return Lufs(gatedMean(std::max(-70.0, Lufs(absolute) - 10.0)));
}

double MomentaryMaxLoudness(const Sound& sound) {
    const std::vector<double> blocks =
        BlockPowers(FilteredPower(sound, KWeighting(sound.sampleRate)), sound.sampleRate);
    return Lufs(*std::max_element(blocks.begin(), blocks.end()));
}

double ShareBelow(const Sound& sound, double hertz) {
    // Welch's method: the power spectrum averaged over Hann-windowed stretches, fine enough
    // (a few hertz) to tell 280 Hz from 330 Hz, which no gentle filter does.
    constexpr std::size_t kSize = 8192;  // 4 Hz apart at 32 kHz
    std::vector<double> mono(sound.Frames(), 0.0);
    for (int c = 0; c < sound.channels; ++c) {
        const std::vector<double> x = Channel(sound, c);
        for (std::size_t i = 0; i < x.size(); ++i) mono[i] += x[i];
    }
    mono.resize(std::max(mono.size(), kSize), 0.0);
    std::vector<double> spectrum(kSize / 2 + 1, 0.0);
    std::vector<std::complex<double>> piece(kSize);
    for (std::size_t start = 0; start + kSize <= mono.size(); start += kSize) {
        for (std::size_t i = 0; i < kSize; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kSize);
            piece[i] = mono[start + i] * hann;
        }
        Fft(piece);
        // The sums are left unscaled because only their ratio is returned.
        for (std::size_t k = 0; k < spectrum.size(); ++k) spectrum[k] += std::norm(piece[k]);
    }
    double all = 0.0, below = 0.0;
    // Bin 0 is the constant offset and is skipped. At 32 kHz, bin 76 lies at 296.9 Hz and counts
    // as below 300, while bin 77 at 300.8 does not.
    for (std::size_t k = 1; k < spectrum.size(); ++k) {
        all += spectrum[k];
        if (static_cast<double>(k) * sound.sampleRate / kSize < hertz) below += spectrum[k];
    }
    return all > 0.0 ? below / all : 0.0;
}

double BandLevel(const Sound& sound, double fromHertz, double toHertz) {
    const int rate = sound.sampleRate;
    // Each filter is applied twice to make the band's edges steeper.
    const auto band = FilteredPower(
        sound, {Biquad::HighPass(fromHertz, 0.7071, rate), Biquad::HighPass(fromHertz, 0.7071, rate),
                Biquad::LowPass(toHertz, 0.7071, rate), Biquad::LowPass(toHertz, 0.7071, rate)});
    const std::vector<double> blocks = BlockPowers(band, rate);
    return 10.0 * std::log10(std::max(*std::max_element(blocks.begin(), blocks.end()), 1e-20));
}

double LongestSilence(const Sound& sound, double dbfs) {
    const auto window = static_cast<std::size_t>(0.01 * sound.sampleRate);
    const std::vector<double> power = FilteredPower(sound, {});
    // The power is summed over channels, so the limit grows with them: -60 dBFS is 0.000001 for
    // mono and 0.000002 for stereo. It is held against a window's mean power, so a single loud
    // sample need not end a silence.
    const double threshold = std::pow(10.0, dbfs / 10.0) * sound.channels;
    double longest = 0.0, run = 0.0;
    for (std::size_t start = 0; start + window <= power.size(); start += window) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) sum += power[i];
        run = sum / static_cast<double>(window) < threshold ? run + 0.01 : 0.0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace testing_support
