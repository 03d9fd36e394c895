#pragma once
// Loudness: what the sound tests measure, as scripts/sound-report does for a listener —
// ITU-R BS.1770 loudness (K-weighted, in LUFS) over a whole sound (gated) or its loudest
// 400 ms, the peak in dBFS, and the share of the energy a phone's speaker cannot play (the
// part of the power spectrum below 300 Hz). Mono or interleaved
// frames; a stereo frame's channels are summed as the standard asks.

#include <cstddef>
#include <vector>

namespace testing_support {

struct Sound {
    std::vector<float> samples;  // interleaved
    int sampleRate = 44100;
    int channels = 1;
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

double PeakDbfs(const Sound& sound);
// Gated integrated loudness; -inf for silence.
double IntegratedLoudness(const Sound& sound);
// The loudest 400 ms window (a sound shorter than that is heard as one window, padded with silence).
double MomentaryMaxLoudness(const Sound& sound);
// 0..1 of the energy below `hertz`.
double ShareBelow(const Sound& sound, double hertz);
// How loud the sound is between the two frequencies in its loudest 400 ms there, in dB of
// mean power: what a sound brings into another's band, for what masks what.
double BandLevel(const Sound& sound, double fromHertz, double toHertz);
// The longest stretch, in seconds, whose 10 ms windows are all quieter than `dbfs`.
double LongestSilence(const Sound& sound, double dbfs);

}  // namespace testing_support
