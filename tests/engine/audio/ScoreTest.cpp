// Tunes written as scores: where each note lands (swing, transposing, repeats, chords),
// how a loop joins, and the faults a score is told of with the place they are at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Score.h"

namespace engine {
namespace {

// Builds small scores in code, turns them into timed tones with Arrange and compares starts,
// pitches, lengths and volumes with values worked out by hand. Tune supplies a valid score at a
// fixed tempo and each test changes only what it is about, with Layer giving the instrument a
// known release. The loop test goes one step further and synthesises the arranged tones, to hear
// the tail at the start. The last test gives faulty scores to CheckScoreSpec and compares the
// whole message, then shows that Arrange throws on such a score.
InstrumentLayer Layer(float ratio = 1.0f) {
    InstrumentLayer layer;
    layer.ratio = ratio;
    layer.release = 0.05f;
    return layer;
}

// One instrument, one section of `bars` bars playing `phrases`, 120 bpm (half a second a beat).
ScoreSpec Tune(const std::vector<ScorePhrase>& phrases, const std::vector<std::string>& part, int bars = 1) {
    ScoreSpec score;
    score.bpm = 120.0f;
    score.loop = false;
    score.instruments = {{"keys", {Layer()}, 1.0f}};
    score.phrases = phrases;
    // The parts of a score refer to each other by name: a part to its instrument and phrases, the
    // form to its sections. A renamed "keys" or "A" must change in both places or the score no
    // longer passes the check.
    score.sections = {{"A", bars, {{"keys", part}}}};
    score.form = {"A"};
    return score;
}

std::vector<float> Starts(const SoundSpec& notes) {
    std::vector<float> starts;
    // The tones stay in the order Arrange gives them, unsorted, so comparing two lists checks
    // their order as well as their times.
    for (const ToneSpec& tone : notes.notes) starts.push_back(tone.start);
    return starts;
}

TEST(Score, NotesLandOnTheirBeatsAtTheirPitches) {
    // The lengths 1, .5, .5 and 2 fill the bar's four beats. The rest takes up time but makes no
    // tone, so the tones fall on beats 0, 1, 1 and 2, which at half a second a beat are 0, 0.5,
    // 0.5 and 1 s.
    const SoundSpec notes = Arrange(Tune({{"p", "A4:1 C5+E5:.5 r:.5 x:2"}}, {"p"}));
    ASSERT_EQ(notes.notes.size(), 4u) << "a note, a two-note chord, a rest and a hit";
    EXPECT_EQ(Starts(notes), (std::vector<float>{0.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_NEAR(notes.notes[0].frequency, 440.0f, 0.01f);
    EXPECT_NEAR(notes.notes[1].frequency, 523.25f, 0.01f);
    EXPECT_NEAR(notes.notes[2].frequency, 659.26f, 0.01f);
    EXPECT_EQ(notes.notes[3].frequency, InstrumentLayer{}.frequency)
        << "a hit sounds at the layer's own frequency";
    // Held for the written length times legato, then released.
    EXPECT_NEAR(notes.notes[0].duration, 0.5f + 0.05f, 1e-5f);
    // Half a beat is 0.25 s, to which the layer's release of 0.05 s is added.
    EXPECT_NEAR(notes.notes[1].duration, 0.25f + 0.05f, 1e-5f);
}

TEST(Score, SwingTransposeRepeatAccentAndLayersShapeTheNotes) {
    // "walk" is one beat long. @7 raises it seven semitones and *2 plays it twice, so with the two
    // beats of "hit" the part fills its bar exactly.
    ScoreSpec score = Tune({{"walk", "C4:.5 D4:.5"}, {"hit", "C4:1! C4:1?"}}, {"walk@7*2", "hit"});
    score.swing = 0.75f;
    // Each written note now gives two tones side by side, one for each layer. Even indices are
    // therefore the first layer and odd ones the second.
    score.instruments[0].layers = {Layer(), Layer(2.0f)};
    const SoundSpec notes = Arrange(score);
    ASSERT_EQ(notes.notes.size(), 12u) << "six notes of two layers";
    // The second eighth of each beat falls three quarters of the way through it.
    const std::vector<float> firstLayer = {notes.notes[0].start, notes.notes[2].start, notes.notes[4].start,
                                           notes.notes[6].start};
    EXPECT_EQ(firstLayer, (std::vector<float>{0.0f, 0.375f, 0.5f, 0.875f}));
    EXPECT_NEAR(notes.notes[0].frequency, 392.0f, 0.01f) << "C4 a fifth up is G4";
    EXPECT_NEAR(notes.notes[1].frequency, 784.0f, 0.02f) << "the second layer an octave above";
    // The walk's four notes take indices 0 to 7, so 8 is the note marked ! and 10 the one marked
    // ?, both in the first layer.
    const float accented = notes.notes[8].volume, ghost = notes.notes[10].volume;
    EXPECT_GT(accented, InstrumentLayer{}.volume);
    EXPECT_LT(ghost, InstrumentLayer{}.volume);
}

// A looping tune is exactly as long as its form, and the last note's ring comes round to the top.
TEST(Score, ALoopIsAsLongAsItsFormAndItsTailRingsIntoItsStart) {
    // Three beats of rest put the note at 1.5 s, held until 2 s. The release of 0.4 s set below
    // then runs past the end of the two-second loop.
    ScoreSpec score = Tune({{"p", "r:3 A4:1"}}, {"p"});
    score.loop = true;
    score.instruments[0].layers[0].release = 0.4f;
    const SoundSpec notes = Arrange(score);
    EXPECT_FLOAT_EQ(notes.loopLength, 2.0f);
    EXPECT_DOUBLE_EQ(ScoreLength(score), 2.0);
    const auto clip = Synthesize(notes, "loop");
    EXPECT_EQ(clip->FrameCount(), 2u * static_cast<std::size_t>(notes.sampleRate));
    const auto& s = clip->Samples();
    // Only the rest is written here, so any sound in the first tenth of a second has come round
    // from the end. The comparison goes by magnitude but returns the sample with its sign, hence
    // the abs below.
    const float startRing = *std::max_element(s.begin(), s.begin() + notes.sampleRate / 10,
                                              [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(startRing), 0.01f) << "the release that passed the end sounds at the start";
}

TEST(Score, TheSameScoreMakesTheSameNotesAndHumanisingStaysWithinItsBounds) {
    // Four beats played four times make sixteen, which fill the four bars asked for.
    ScoreSpec score = Tune({{"p", "C4:1 D4:1 E4:1 F4:1"}}, {"p*4"}, 4);
    score.humanizeTime = 0.01f;
    score.humanizeVolume = 0.1f;
    const SoundSpec first = Arrange(score);
    // The starts are compared exactly: the nudges must come from the score and its seed alone, not
    // from anything that changes between calls.
    EXPECT_EQ(Starts(first), Starts(Arrange(score)));
    for (std::size_t i = 0; i < first.notes.size(); ++i) {
        // Note i belongs on beat i, at 0.5 * i seconds. The bound is humanizeTime plus a little
        // room for float rounding.
        EXPECT_NEAR(first.notes[i].start, 0.5f * static_cast<float>(i), 0.0101f);
        // The volume nudge is a share of the layer's volume and not an absolute amount, so the
        // bound is a tenth of that volume.
        EXPECT_NEAR(first.notes[i].volume, InstrumentLayer{}.volume, 0.1f * InstrumentLayer{}.volume + 1e-6f);
    }
    score.seed = 2;
    EXPECT_NE(Starts(first), Starts(Arrange(score))) << "the seed moves the nudges";
}

TEST(Score, EachFaultIsToldAtItsPlace) {
    // Indices in the path count from 0, while note and bar numbers in the text count from 1. Each
    // score has a single fault, so the message does not depend on which check runs first.
    const struct {
        ScoreSpec score;
        std::string problem;
    } cases[] = {
        {Tune({{"p", "H4:4"}}, {"p"}), "/phrases/0/notes: note 1 'H4:4': no note H"},
        {Tune({{"p", "C4:x"}}, {"p"}),
         "/phrases/0/notes: note 1 'C4:x': the length must be a number of beats above 0"},
        {Tune({{"p", "C:4"}}, {"p"}),
         "/phrases/0/notes: note 1 'C:4': needs an octave from -1 to 9 after the note name"},
        {Tune({{"p", "C4:3 | C4:1"}}, {"p"}, 1), "/phrases/0/notes: bar 1 holds 3 beats, not 4"},
        {Tune({{"p", "C4:3 C4:3 | C4:2"}}, {"p"}, 2),
         "/phrases/0/notes: note 2 'C4:3': runs past the end of bar 1 (6 beats, not 4)"},
        {Tune({{"p", "C4:4"}}, {"q"}), "/sections/0/parts/0/phrases/0: no phrase 'q'"},
        {Tune({{"p", "C4:4"}}, {"p@x"}),
         "/sections/0/parts/0/phrases/0: 'p@x': '@' must be followed by semitones, such as @5 or @-7"},
        {Tune({{"p", "C4:4"}}, {"p*0"}),
         "/sections/0/parts/0/phrases/0: 'p*0': '*' must be followed by how many times, such as *4"},
        {Tune({{"p", "C4:2"}}, {"p"}),
         "/sections/0/parts/0/phrases: they hold 2 beats, the section's 1 bars 4"},
        {Tune({{"p", "C4:4"}, {"p", "D4:4"}}, {"p"}), "/phrases/1/name: 'p' is named twice"},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckScoreSpec(c.score).value_or("(none)"), c.problem);

    ScoreSpec tooHigh = Tune({{"p", "C9:4"}}, {"p"});
    // Sound at 8000 Hz can carry frequencies only up to half that, 4000 Hz, and C9 lies at about
    // 8372 Hz.
    tooHigh.sampleRate = 8000;
    EXPECT_EQ(CheckScoreSpec(tooHigh).value_or(""),
              "/sections/0/parts/0/phrases/0: a note at 8372 Hz is above what 8000 Hz sound can hold");
    ScoreSpec noForm = Tune({{"p", "C4:4"}}, {"p"});
    noForm.form = {"B"};
    EXPECT_EQ(CheckScoreSpec(noForm).value_or(""), "/form/0: no section 'B'");
    ScoreSpec badLayer = Tune({{"p", "C4:4"}}, {"p"});
    badLayer.instruments[0].layers[0].cutoff = 5.0f;
    EXPECT_EQ(CheckScoreSpec(badLayer).value_or(""),
              "/instruments/0/layers/0/cutoff: must be 0 (open) or within 20..44100 Hz");
    ScoreSpec unknown = Tune({{"p", "C4:4"}}, {"p"});
    unknown.sections[0].parts[0].instrument = "tuba";
    EXPECT_EQ(CheckScoreSpec(unknown).value_or(""), "/sections/0/parts/0/instrument: no instrument 'tuba'");
    EXPECT_THROW(Arrange(unknown), std::invalid_argument);
}

}  // namespace
}  // namespace engine
