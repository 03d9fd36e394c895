#pragma once
// Score: a tune written the way a musician would jot it down — instruments, short phrases
// of notes, sections that stack phrases for each instrument, and a form that orders the
// sections — and turned into the notes the Synth renders. A minute and a half of music is
// then a page of content, and a new section or a new stage's tune is an edit, not code.
//
// Phrases are text: notes separated by spaces, each `pitch:beats`, where pitch is a name
// and octave (`C4` is middle C, `F#5`, `Bb3`), several joined by `+` for a chord
// (`C4+E4+G4:2`), `r` for a rest or `x` for an unpitched hit that sounds at each layer's own
// frequency (a brush, a shaker). Beats are numbers or fractions (`1`, `.5`, `1/3` for a
// triplet). A trailing `!` accents a note, a trailing `?` makes it a ghost. `|` marks a bar
// line and must fall where a bar ends, which catches a miscounted bar where it happens.
// A section's part names an instrument and its phrases in order; `walk@5` plays the phrase
// `walk` five semitones up (`@-2` two down), so one bass figure serves every chord, and
// `ride*8` plays `ride` eight times over. Every part of a section fills exactly its bars.
//
// Time: beats last 60 / bpm seconds; with swing above 0.5 the second eighth of each beat
// starts late (0.66 is a lazy jazz swing). An instrument is one or more layers, each a tone
// at `ratio` times the note's frequency: a note holds for its written length times `legato`,
// then its layers release. Humanising nudges each note's start and volume a little, from a
// generator of its own seeded by the tune's seed, so a tune is the same every time it is made. A
// looping tune is exactly as long as its form and its last notes ring into its start.
// Needs Synth and the engine's Random.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

// One voice of an instrument: its waveform, envelope and filter as a ToneSpec (whose start,
// duration and endFrequency the score sets per note; `frequency` is used only by hits).
struct InstrumentLayer : ToneSpec {
    float ratio = 1.0f;  // of the note's frequency: 2 is an octave up, 1.5 a fifth
};

struct Instrument {
    std::string name;
    std::vector<InstrumentLayer> layers;
    float legato = 0.9f;  // share of a note's written length that it is held
};

struct ScorePhrase {
    std::string name;
    std::string notes;
};

struct ScorePart {
    std::string instrument;
    std::vector<std::string> phrases;  // played one after another; `name@N` transposes, `name*N` repeats
};

struct ScoreSection {
    std::string name;
    int bars = 4;
    std::vector<ScorePart> parts;
};

struct ScoreSpec {
    float bpm = 100.0f;
    int beatsPerBar = 4;
    float swing = 0.5f;           // where the second eighth of a beat falls, 0.5 straight .. 0.75
    float humanizeTime = 0.0f;    // seconds either side
    float humanizeVolume = 0.0f;  // share of the volume either side
    bool loop = true;
    int sampleRate = 44100;
    std::uint32_t seed = 1;
    std::vector<Instrument> instruments;
    std::vector<ScorePhrase> phrases;
    std::vector<ScoreSection> sections;
    std::vector<std::string> form;  // section names in play order
};

// Seconds from the first bar of the form to the end of the last.
double ScoreLength(const ScoreSpec& score);

// The first thing wrong with a score, as "<JSON pointer>: <what>" relative to the score
// ("/phrases/2/notes: note 5 'H4:1': no note H"), or nothing when it can be played.
std::optional<std::string> CheckScoreSpec(const ScoreSpec& score);

// The notes of the whole form, ready for Synthesize. Throws std::invalid_argument with
// CheckScoreSpec's message for a score that cannot be played.
SoundSpec Arrange(const ScoreSpec& score);

}  // namespace engine
