#include "engine/audio/Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<Waveform, std::string_view>, 5> kWaveformNames{{
    {Waveform::Sine, "Sine"},
    {Waveform::Square, "Square"},
    {Waveform::Triangle, "Triangle"},
    {Waveform::Saw, "Saw"},
    {Waveform::Noise, "Noise"},
}};

constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 192000;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// splitmix64: tiny, fast and identical on every platform, unlike the standard
// distributions whose output the library is free to change.
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint64_t seed) : _state(seed) {}
    double Next() {  // uniform in [-1, 1)
        // Unsigned arithmetic wraps by definition, which this generator depends on for the same
        // sequence everywhere.
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits fit a double exactly: 0 gives -1, and the largest value gives just under
        // 1.
        return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;  // 2^52: [0, 2) - 1
    }

private:
    std::uint64_t _state;
};

// Smooths the one discontinuity per cycle of square and saw; without it their harmonics
// above the Nyquist frequency fold back as an inharmonic fizz.
double PolyBlep(double phase, double step) {
    // Just after the wrap, within one sample's step. The correction rises from -1 at phase 0 to 0
    // one step later: step 0.01 and phase 0.005 give t = 0.5 and -0.25.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap, t runs from -1 up to 0 and the correction from 0 up to 1; t = -0.5
    // gives 0.25.
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A note's level at a time counted from its own start. Ramps are lengthened to the minimum first,
// so none of the divisions below meets a zero.
class Envelope {
public:
    explicit Envelope(const ToneSpec& tone)
        : _attack(static_cast<double>(std::max(tone.attack, kSynthMinRampSeconds))),
          _decay(static_cast<double>(std::max(tone.decay, kSynthMinRampSeconds))),
          _release(static_cast<double>(std::max(tone.release, kSynthMinRampSeconds))),
          _sustain(static_cast<double>(tone.sustainLevel)),
          _gate(std::max(0.0, static_cast<double>(tone.duration) - _release)),
          _duration(static_cast<double>(tone.duration)) {}

    double At(double t) const {
        if (t < _gate) return Held(t);
        // The fade starts from whatever level the note had at the gate, so a release during the
        // attack doesn't jump: attack 0.1 s and gate 0.05 s fade from 0.5.
        return Held(_gate) * std::max(0.0, (_duration - t) / _release);
    }

private:
    // The level while the note is held: attack, then decay to the sustain level.
    double Held(double t) const {
        if (t < _attack) return t / _attack;
        t -= _attack;
        if (t < _decay) return 1.0 - (1.0 - _sustain) * t / _decay;
        return _sustain;
    }

    // The order of these members matters: _gate is computed from _release, which must therefore be
    // initialised before it.
    double _attack, _decay, _release, _sustain, _gate, _duration;
};

// sin(2 pi phase) for a phase in [0, 1): folded to a quarter of the circle and summed as a
// ninth-order series, under a millionth off (-110 dB) and several times quicker than
// std::sin, which a minute and a half of notes calls a hundred million times. Only adds
// and multiplies, so every platform makes the same samples.
double SineOfPhase(double phase) {
    double x = kTwoPi * (phase < 0.5 ? phase : phase - 1.0);  // -pi .. pi
    constexpr double kHalfPi = std::numbers::pi / 2.0;
    if (x > kHalfPi) x = std::numbers::pi - x;
    if (x < -kHalfPi) x = -std::numbers::pi - x;
    const double x2 = x * x;
    return x * (1.0 + x2 * (-1.0 / 6.0 + x2 * (1.0 / 120.0 + x2 * (-1.0 / 5040.0 + x2 * (1.0 / 362880.0)))));
}

// The phase a share of a cycle on, wrapped into [0, 1).
double Ahead(double phase, double share) {
    const double ahead = phase + share;
    return ahead >= 1.0 ? ahead - 1.0 : ahead;
}

class Oscillator {
public:
    Oscillator(Waveform waveform, std::uint64_t noiseSeed) : _waveform(waveform), _noise(noiseSeed) {
        // The first noise cycle needs both ends of its glide before any wrap has drawn one.
        _noiseFrom = _noise.Next();
        _noiseTo = _noise.Next();
    }

    // The current sample, then advances by `step` cycles (frequency / sample rate).
    double Next(double step) {
        double value = 0.0;
        switch (_waveform) {
            case Waveform::Sine:
                value = SineOfPhase(_phase);
                break;
            case Waveform::Square:
                value =
                    (_phase < 0.5 ? 1.0 : -1.0) + PolyBlep(_phase, step) - PolyBlep(Ahead(_phase, 0.5), step);
                break;
            // Starts at 0 rising, like the sine, so a note begins without a jump.
            case Waveform::Triangle:
                value = 1.0 - 4.0 * std::abs(Ahead(_phase, 0.25) - 0.5);
                break;
            case Waveform::Saw:
                value = 2.0 * _phase - 1.0 - PolyBlep(_phase, step);
                break;
            case Waveform::Noise:
                value = _noiseFrom + (_noiseTo - _noiseFrom) * _phase;
                break;
        }
        _phase += step;
        while (_phase >= 1.0) {
            _phase -= 1.0;
            _noiseFrom = _noiseTo;
            _noiseTo = _noise.Next();
        }
        return value;
    }

private:
    Waveform _waveform;
    double _phase = 0.0;
    NoiseGenerator _noise;
    double _noiseFrom = 0.0;
    double _noiseTo = 0.0;
};

// Glides are exponential, so they advance by one constant factor per sample: a multiply
// instead of a pow per sample keeps a two-minute tune quick to make.
class Glide {
public:
    Glide(float from, float to, double duration, int sampleRate)
        : _value(static_cast<double>(from)),
          _factor(to > 0.0f ? std::pow(static_cast<double>(to) / static_cast<double>(from),
                                       1.0 / (duration * sampleRate))
                            : 1.0) {}
    double Next() {
        const double value = _value;
        _value *= _factor;
        return value;
    }

private:
    double _value;
    double _factor;
};

// A 12 dB-per-octave low-pass in the topology-preserving state-variable form, which stays
// stable while its cutoff moves. The coefficient is refreshed every few samples: a tan per
// sample would cost more than the oscillator.
class LowPass {
public:
    static constexpr int kRefresh = 16;

    LowPass(const ToneSpec& tone, double duration, int sampleRate)
        : _cutoff(tone.cutoff, tone.endCutoff, duration / kRefresh, sampleRate), _rate(sampleRate) {}

    double Next(double input) {
        if (_countdown-- == 0) {
            _countdown = kRefresh - 1;
            // Held below Nyquist, where the filter would turn into a mirror.
            const double cutoff = std::min(_cutoff.Next(), 0.45 * _rate);
            const double g = std::tan(std::numbers::pi * cutoff / _rate);
            _a1 = 1.0 / (1.0 + g * (g + std::numbers::sqrt2));
            _a2 = g * _a1;
            _a3 = g * _a2;
        }
        const double v3 = input - _ic2;
        const double v1 = _a1 * _ic1 + _a2 * v3;
        const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        return v2;
    }

private:
    Glide _cutoff;
    double _rate;
    int _countdown = 0;
    double _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
    double _ic1 = 0.0, _ic2 = 0.0;
};

std::size_t SampleIndex(double seconds, int sampleRate) {
    // Rounding matters because a float time can fall just short of a frame: 0.7f at 44100 Hz is
    // about 30869.9995, which truncation would make 30869.
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// Adds the note into `mix`; a loop's samples past its end wrap round to the start.
void MixNote(const ToneSpec& tone, std::uint64_t noiseSeed, int sampleRate, std::vector<double>& mix,
             std::size_t loopFrames) {
    const Envelope envelope(tone);
    Oscillator oscillator(tone.waveform, noiseSeed);
    const std::size_t first = SampleIndex(static_cast<double>(tone.start), sampleRate);
    std::size_t count = SampleIndex(static_cast<double>(tone.duration), sampleRate);
    if (loopFrames == 0) count = std::min(count, mix.size() - std::min(first, mix.size()));
    const double rate = sampleRate;
    const double duration = static_cast<double>(tone.duration);
    Glide pitch(tone.frequency, tone.endFrequency, duration, sampleRate);
    std::optional<LowPass> filter;
    if (tone.cutoff > 0.0f) filter.emplace(tone, duration, sampleRate);
    // A vibrato of a few hertz changes nothing audible between neighbouring samples: its
    // factor is worked out every kVibratoRefresh samples, sparing two transcendentals each.
    constexpr std::size_t kVibratoRefresh = 16;
    const bool vibrato = tone.vibratoDepth > 0.0f && tone.vibratoHz > 0.0f;
    const double vibratoStep = kTwoPi * static_cast<double>(tone.vibratoHz) / rate;
    const double vibratoDepth = static_cast<double>(tone.vibratoDepth) / 12.0;
    double wobble = 1.0;
    const double volume = static_cast<double>(tone.volume);
    std::size_t at = first;
    for (std::size_t k = 0; k < count; ++k, ++at) {
        const double t = static_cast<double>(k) / rate;
        double f = pitch.Next();
        if (vibrato) {
            if (k % kVibratoRefresh == 0)
                wobble = std::exp2(vibratoDepth * std::sin(vibratoStep * static_cast<double>(k)));
            f *= wobble;
        }
        double sample = oscillator.Next(std::min(f / rate, 1.0));
        if (filter) sample = filter->Next(sample);
        if (loopFrames != 0 && at >= loopFrames) at -= loopFrames;
        mix[at] += sample * envelope.At(t) * volume;
    }
}

// The checks are written as "not inside the range" so that NaN fails them too.
std::optional<std::string> CheckTone(const ToneSpec& tone, std::size_t index, int sampleRate) {
    const auto problem = [index](std::string_view field, std::string_view what) {
        return fmt::format("/notes/{}/{}: {}", index, field, what);
    };
    const float highest = tone.waveform == Waveform::Noise ? static_cast<float>(sampleRate)
                                                           : static_cast<float>(sampleRate) / 2.0f;
    const auto audible = [highest](float f) { return f > 0.0f && f <= highest; };
    if (!(tone.start >= 0.0f)) return problem("start", "must be 0 s or later");
    if (!audible(tone.frequency))
        return problem("frequency", fmt::format("must be above 0 Hz and at most {} Hz", highest));
    if (!(tone.endFrequency == 0.0f || audible(tone.endFrequency)))
        return problem("endFrequency",
                       fmt::format("must be 0 (no glide) or above 0 Hz and at most {} Hz", highest));
    if (!(tone.duration >= 2.0f * kSynthMinRampSeconds))
        return problem("duration", fmt::format("must be at least {} s", 2.0f * kSynthMinRampSeconds));
    if (!(tone.start + tone.duration <= kSynthMaxSeconds))
        return problem("duration", fmt::format("the note must end within {} s", kSynthMaxSeconds));
    if (!(tone.attack >= 0.0f)) return problem("attack", "must not be negative");
    if (!(tone.decay >= 0.0f)) return problem("decay", "must not be negative");
    if (!(tone.sustainLevel >= 0.0f && tone.sustainLevel <= 1.0f))
        return problem("sustainLevel", "must be within 0..1");
    if (!(tone.release >= 0.0f && tone.release < tone.duration))
        return problem("release", "must be shorter than the note");
    if (!(tone.volume >= 0.0f && tone.volume <= 1.0f)) return problem("volume", "must be within 0..1");
    if (!(tone.vibratoHz >= 0.0f)) return problem("vibratoHz", "must not be negative");
    if (!(tone.vibratoDepth >= 0.0f && tone.vibratoDepth <= 12.0f))
        return problem("vibratoDepth", "must be within 0..12 semitones");
    const auto cutoffProblem = [&](std::string_view field, float cutoff) -> std::optional<std::string> {
        if (cutoff == 0.0f || (cutoff >= kSynthMinCutoff && cutoff <= static_cast<float>(sampleRate)))
            return std::nullopt;
        return problem(field,
                       fmt::format("must be 0 (open) or within {}..{} Hz", kSynthMinCutoff, sampleRate));
    };
    if (auto bad = cutoffProblem("cutoff", tone.cutoff)) return bad;
    if (auto bad = cutoffProblem("endCutoff", tone.endCutoff)) return bad;
    if (tone.endCutoff > 0.0f && tone.cutoff == 0.0f)
        return problem("endCutoff", "needs a cutoff to glide from");
    return std::nullopt;
}

}  // namespace

std::string_view ToString(Waveform waveform) {
    for (const auto& [value, name] : kWaveformNames)
        if (value == waveform) return name;
    return "?";
}

std::optional<Waveform> WaveformFromName(std::string_view name) {
    for (const auto& [value, known] : kWaveformNames)
        if (known == name) return value;
    return std::nullopt;
}

std::optional<std::string> CheckSoundSpec(const SoundSpec& spec) {
    if (spec.sampleRate < kMinSampleRate || spec.sampleRate > kMaxSampleRate)
        return fmt::format("/sampleRate: must be within {}..{} Hz", kMinSampleRate, kMaxSampleRate);
    if (spec.notes.empty()) return std::string("/notes: a sound needs at least one note");
    if (!(spec.loopLength >= 0.0f && spec.loopLength <= kSynthMaxSeconds))
        return fmt::format("/loopLength: must be within 0..{} s", kSynthMaxSeconds);
    if (spec.loopLength > 0.0f && spec.loopLength * static_cast<float>(spec.sampleRate) < 1.0f)
        return std::string("/loopLength: a loop must last at least one sample");
    for (std::size_t i = 0; i < spec.notes.size(); ++i) {
        if (auto problem = CheckTone(spec.notes[i], i, spec.sampleRate)) return problem;
        if (spec.loopLength > 0.0f && !(spec.notes[i].start < spec.loopLength))
            return fmt::format("/notes/{}/start: must be before the loop's end ({} s)", i, spec.loopLength);
    }
    return std::nullopt;
}

namespace {

void Check(const SoundSpec& spec, const std::string& name) {
    if (auto problem = CheckSoundSpec(spec))
        throw std::invalid_argument(fmt::format("sound '{}': {}", name, *problem));
}

std::size_t FramesOf(const SoundSpec& spec) {
    if (spec.loopLength > 0.0f) return SampleIndex(static_cast<double>(spec.loopLength), spec.sampleRate);
    double end = 0.0;
    for (const ToneSpec& tone : spec.notes)
        end = std::max(end, static_cast<double>(tone.start) + static_cast<double>(tone.duration));
    return SampleIndex(end, spec.sampleRate);
}

std::vector<float> Render(const SoundSpec& spec) {
    std::vector<double> mix(FramesOf(spec), 0.0);
    const std::size_t loopFrames = spec.loopLength > 0.0f ? mix.size() : 0;
    for (std::size_t i = 0; i < spec.notes.size(); ++i) {
        // Each note draws its own noise so that adding a note leaves the others unchanged.
        const std::uint64_t noiseSeed = (static_cast<std::uint64_t>(spec.seed) << 32) | i;
        MixNote(spec.notes[i], noiseSeed, spec.sampleRate, mix, loopFrames);
    }

    double peak = 0.0;
    for (double sample : mix) peak = std::max(peak, std::abs(sample));
    const double limit = static_cast<double>(kSynthPeakLimit);
    const double gain = peak > limit ? limit / peak : 1.0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [gain](double sample) { return static_cast<float>(sample * gain); });
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> Synthesize(const SoundSpec& spec, std::string name) {
    Check(spec, name);
    return std::make_shared<AudioClip>(std::move(name), Render(spec), spec.sampleRate, 1);
}

std::shared_ptr<AudioClip> SynthesizeLazily(const SoundSpec& spec, std::string name) {
    Check(spec, name);
    // The lambda holds its own copy of the description, since the caller's may be changed or gone
    // when rendering happens.
    return std::make_shared<AudioClip>(std::move(name), FramesOf(spec), spec.sampleRate, 1,
                                       [spec] { return Render(spec); });
}

}  // namespace engine
