#pragma once
// Synth: turns a description of notes into an AudioClip, so every sound of the game is
// written down in content as parameters instead of being shipped as a file.
//
// Each note is an oscillator (sine, square, triangle, saw or noise) shaped by an ADSR
// envelope, with an optional pitch glide, vibrato and a low-pass filter whose cutoff may
// glide too (a saw through a closing filter is a pluck, a square through a low one a soft
// reed); notes are mixed at their start times into one mono clip. The result is pleasant
// by construction: attack, decay and release never go below a few milliseconds (no
// clicks), square and saw are band-limited (no aliasing fizz), and a mix that would peak
// above kSynthPeakLimit (-1.4 dBFS) is scaled down to it. Noise comes from a generator
// seeded by the sound's seed, so the same description always makes the same samples.
//
// A loop (a tune) gives its length: the clip is exactly that long and whatever still rings
// at the end (a last chord's release) is folded back onto the start, so the loop joins
// without a gap or a cut-off tail. Needs AudioClip.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// For noise, `frequency` is how many random levels per second are drawn (and glided
// between): low rates rumble, rates at the sample rate hiss.
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

std::string_view ToString(Waveform waveform);
// "Sine", "Square", "Triangle", "Saw", "Noise"; nothing for any other name.
std::optional<Waveform> WaveformFromName(std::string_view name);

struct ToneSpec {
    Waveform waveform = Waveform::Sine;
    float start = 0.0f;         // seconds from the beginning of the sound
    float frequency = 440.0f;   // Hz when the note starts
    float endFrequency = 0.0f;  // Hz when it ends (an exponential glide); 0 holds `frequency`
    float duration = 0.2f;      // seconds, release included
    // Envelope: rise to full over `attack`, fall to `sustainLevel` over `decay`, hold, then
    // fade to silence over the last `release` seconds of the note.
    float attack = 0.005f;
    float decay = 0.05f;
    float sustainLevel = 0.7f;  // 0..1 of full
    float release = 0.05f;
    float volume = 0.5f;  // 0..1, peak of the envelope
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // semitones either side of the pitch
    // Low-pass filter (12 dB per octave): 0 leaves the tone open. The cutoff glides
    // exponentially to `endCutoff` over the note when that is set.
    float cutoff = 0.0f;
    float endCutoff = 0.0f;
};

struct SoundSpec {
    std::vector<ToneSpec> notes;
    int sampleRate = 44100;
    std::uint32_t seed = 1;  // for noise notes
    // Seconds; 0 ends the clip with its latest note. Above 0 the clip is this long and
    // what rings past the end is mixed into its start (every note must start before it).
    float loopLength = 0.0f;
};

// Shortest attack, decay and release the synth will use; shorter values are lengthened.
inline constexpr float kSynthMinRampSeconds = 0.005f;
// -1.4 dBFS: a clip at full volume stays under the mix's -1 dBFS ceiling on its own.
inline constexpr float kSynthPeakLimit = 0.85f;
inline constexpr float kSynthMaxSeconds = 300.0f;
// Lowest cutoff a filter may have; below it a note is silence.
inline constexpr float kSynthMinCutoff = 20.0f;

// The first thing wrong with a description, as "<JSON pointer>: <what>" relative to the
// sound ("/notes/2/frequency: must be above 0 Hz"), or nothing when it can be synthesised.
std::optional<std::string> CheckSoundSpec(const SoundSpec& spec);

// A mono clip as long as the latest note's end (or the loop). Throws std::invalid_argument with the
// sound's name and CheckSoundSpec's message for a description that can't be synthesised.
std::shared_ptr<AudioClip> Synthesize(const SoundSpec& spec, std::string name);
// The same clip, checked now and rendered on its first Samples() call (see AudioClip):
// its length is known at once, its samples cost nothing until someone listens.
std::shared_ptr<AudioClip> SynthesizeLazily(const SoundSpec& spec, std::string name);

}  // namespace engine
