// Synthesised sounds: right length, never too loud, the same every time, and no clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

// Synthesises short sounds from descriptions and measures the samples that come out, since no
// reference recordings are kept. Note builds a tone from the few fields most tests vary, and Peak
// and ZeroCrossings reduce a clip to its loudness and its pitch. Synthesize renders at once, while
// SynthesizeLazily puts that off until the samples are asked for, and both must give the same
// result. Descriptions that cannot be played are caught by CheckSoundSpec, whose text Synthesize
// repeats in the exception it throws.
constexpr Waveform kAllWaveforms[] = {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw,
                                      Waveform::Noise};

// Fields not set here keep ToneSpec's defaults, so a test that depends on frequency, envelope or
// filter sets them itself.
ToneSpec Note(Waveform waveform, float start, float duration, float volume = 0.5f) {
    ToneSpec tone;
    tone.waveform = waveform;
    tone.start = start;
    tone.duration = duration;
    tone.volume = volume;
    return tone;
}

// Goes by magnitude, so a negative peak counts as much as a positive one. A clip without samples
// gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.Samples()) peak = std::max(peak, std::abs(s));
    return peak;
}

// Counts sign changes between neighbours in [from, to), where to must not exceed the sample count.
// Zero counts as positive, so silence adds nothing, and a wave that touches zero from above and
// turns back is not counted.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((clip.Samples()[i - 1] < 0.0f) != (clip.Samples()[i] < 0.0f)) ++crossings;
    return crossings;
}

TEST(Synth, LengthIsTheLatestNoteEnd) {
    struct Case {
        SoundSpec spec;
        std::size_t frames;
    };
    SoundSpec lowRate{{Note(Waveform::Sine, 0.0f, 1.0f)}};
    // One second at 22050 Hz has as many frames as half a second at 44100 Hz. The checks of rate
    // and length below tell the two apart.
    lowRate.sampleRate = 22050;
    // In the third case the later note ends at 0.25 + 0.3 = 0.55 s, and 0.55 * 44100 = 24255
    // frames. The gap between the two notes counts towards the length.
    const Case cases[] = {
        {SoundSpec{{Note(Waveform::Sine, 0.0f, 0.5f)}}, 22050},
        // The second note starts later but ends first: the first note sets the length.
        {SoundSpec{{Note(Waveform::Square, 0.0f, 0.5f), Note(Waveform::Saw, 0.1f, 0.2f)}}, 22050},
        {SoundSpec{{Note(Waveform::Sine, 0.0f, 0.1f), Note(Waveform::Noise, 0.25f, 0.3f)}}, 24255},
        {lowRate, 22050},
    };
    for (const Case& c : cases) {
        const auto clip = Synthesize(c.spec, "tone");
        EXPECT_EQ(clip->FrameCount(), c.frames);
        EXPECT_EQ(clip->Samples().size(), c.frames) << "mono";
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), c.spec.sampleRate);
        EXPECT_NEAR(clip->Length(), static_cast<float>(c.frames) / static_cast<float>(c.spec.sampleRate),
                    1e-6f);
        EXPECT_EQ(clip->Name(), "tone");
    }
}

TEST(Synth, LoudMixesAreLimitedAndQuietOnesKeptAsAuthored) {
    // The list of waveforms is written by hand, so a new one is covered by this and the other
    // loops only once it is added there.
    for (Waveform w : kAllWaveforms) {
        // Three full-volume notes on top of each other would reach well past 1.
        const SoundSpec chord{
            {Note(w, 0.0f, 0.3f, 1.0f), Note(w, 0.05f, 0.3f, 1.0f), Note(w, 0.1f, 0.3f, 1.0f)}};
        const float loud = Peak(*Synthesize(chord, "chord"));
        EXPECT_LE(loud, kSynthPeakLimit) << ToString(w);
        EXPECT_GT(loud, 0.8f) << ToString(w) << ": limited, not silenced";

        ToneSpec quietNote = Note(w, 0.0f, 0.3f, 0.2f);
        // Holding the note at full level makes its peak reflect the volume of 0.2 alone, without a
        // decay to a lower sustain.
        quietNote.sustainLevel = 1.0f;
        const float quiet = Peak(*Synthesize(SoundSpec{{quietNote}}, "quiet"));
        // The bounds work out at 0.21 above and 0.1 below. A synth that scaled every sound up to
        // the limit would fail the first.
        EXPECT_LE(quiet, 0.2f * 1.05f) << ToString(w);
        EXPECT_GT(quiet, 0.2f * 0.5f) << ToString(w) << ": a quiet sound is not boosted to the limit";
    }
}

TEST(Synth, SameDescriptionSameSamples) {
    ToneSpec glide = Note(Waveform::Square, 0.0f, 0.4f);
    // The glide and vibrato bring changing pitch into the comparison, so repeatability is checked
    // for more than steady tones and noise.
    glide.endFrequency = 880.0f;
    glide.vibratoHz = 6.0f;
    glide.vibratoDepth = 0.5f;
    SoundSpec spec{{Note(Waveform::Noise, 0.0f, 0.3f), glide}};
    spec.seed = 7;

    const auto first = Synthesize(spec, "a");
    EXPECT_EQ(first->Samples(), Synthesize(spec, "a")->Samples());
    spec.seed = 8;
    EXPECT_NE(first->Samples(), Synthesize(spec, "a")->Samples()) << "the seed drives the noise";
}

TEST(Synth, ALazyClipHasTheLengthAtOnceAndTheSameSamplesWhenHeard) {
    ToneSpec late = Note(Waveform::Saw, 0.25f, 0.3f);
    late.endFrequency = 220.0f;
    SoundSpec spec{{Note(Waveform::Noise, 0.0f, 0.2f), late}};
    spec.seed = 3;
    const auto lazy = SynthesizeLazily(spec, "later");
    const auto eager = Synthesize(spec, "later");
    // This has to be asked before Samples is called, as reading the samples is what renders the
    // clip. It is asked again after the frame count and rate to show that those come from the
    // description alone.
    EXPECT_FALSE(lazy->IsRendered());
    EXPECT_EQ(lazy->FrameCount(), eager->FrameCount());
    EXPECT_EQ(lazy->SampleRate(), eager->SampleRate());
    EXPECT_FALSE(lazy->IsRendered()) << "knowing the length renders nothing";
    EXPECT_EQ(lazy->Samples(), eager->Samples());

    SoundSpec broken = spec;
    broken.notes[1].duration = 0.0f;
    EXPECT_THROW(SynthesizeLazily(broken, "broken"), std::invalid_argument)
        << "checked when made, not when heard";
}

TEST(Synth, NotesStartAndEndWithoutClicks) {
    for (Waveform w : kAllWaveforms) {
        ToneSpec note = Note(w, 0.0f, 0.25f, 1.0f);
        note.attack = 0.0f;  // asks for an instant start; the synth still ramps
        note.release = 0.0f;
        const auto clip = Synthesize(SoundSpec{{note}}, "click");
        const auto& s = clip->Samples();
        EXPECT_NEAR(s.front(), 0.0f, 1e-6f) << ToString(w);
        // The bound is looser than at the front: the last sample lies one step before the note's
        // end, so a ramp that reaches zero there may still leave a trace.
        EXPECT_NEAR(s.back(), 0.0f, 0.01f) << ToString(w);
        // Within the first and last millisecond the level is still tiny.
        const std::size_t ms = 44;
        // 44 samples are just under a millisecond at 44100 Hz. A square wave at full volume
        // without a ramp would stand at 1 straight away, far over the 0.25 allowed here.
        for (std::size_t i = 0; i < ms; ++i) {
            EXPECT_LT(std::abs(s[i]), 0.25f) << ToString(w) << " sample " << i;
            EXPECT_LT(std::abs(s[s.size() - 1 - i]), 0.25f) << ToString(w) << " sample from end " << i;
        }
    }
}

TEST(Synth, ALateSineNoteEntersSmoothly) {
    // A sine changes by at most 2*pi*f/rate per sample at full level; a click would jump.
    // It also ends mid-cycle, where a note cut off without a release would jump.
    ToneSpec late = Note(Waveform::Sine, 0.1f, 0.21f, 0.8f);
    // 523.25 Hz for 0.21 s is about 109.9 cycles, so the note does not end on a whole cycle.
    late.frequency = 523.25f;
    late.attack = 0.0f;
    late.decay = 0.0f;
    late.release = 0.0f;
    // The late note runs from 0.1 to 0.31 s, inside the first note's 0 to 0.4 s. Both its edges
    // therefore fall while another note is sounding, where the mix must stay smooth too.
    const auto clip = Synthesize(SoundSpec{{Note(Waveform::Sine, 0.0f, 0.4f, 0.5f), late}}, "late");
    // This comes to about 0.075 * 1.3 = 0.097 a sample. It adds both volumes and takes the late
    // note's frequency for both notes, so the first note's frequency must not be raised above
    // 523.25 Hz without changing the bound.
    const float maxStep = 2.0f * 3.1416f * 523.25f / 44100.0f * (0.5f + 0.8f);
    const auto& s = clip->Samples();
    for (std::size_t i = 1; i < s.size(); ++i)
        ASSERT_LT(std::abs(s[i] - s[i - 1]), maxStep) << "sample " << i;
}

TEST(Synth, PitchFollowsFrequencyAndGlide) {
    ToneSpec steady = Note(Waveform::Sine, 0.0f, 1.0f);
    steady.frequency = 440.0f;
    const auto tone = Synthesize(SoundSpec{{steady}}, "a440");
    // 440 cycles cross zero twice each, which makes 880. The small tolerance covers crossings
    // gained or lost at the clip's two ends.
    EXPECT_NEAR(ZeroCrossings(*tone, 0, tone->FrameCount()), 880, 4);

    ToneSpec rising = Note(Waveform::Sine, 0.0f, 1.0f);
    rising.frequency = 200.0f;
    rising.endFrequency = 800.0f;
    const auto glide = Synthesize(SoundSpec{{rising}}, "glide");
    // An exponential glide: two octaves in a second, each octave taking the same time.
    // Cycles between a and b seconds = 200 * (4^b - 4^a) / ln 4; two crossings per cycle.
    const auto expected = [](double a, double b) {
        // This gives about 49 crossings for 0.1 to 0.2 s and 130 for 0.8 to 0.9 s. A glide rising
        // evenly in Hz would give 58 and 142, outside the tolerance of 3 in both windows.
        return 2.0 * 200.0 * (std::pow(4.0, b) - std::pow(4.0, a)) / std::log(4.0);
    };
    // A tenth of a second at 44100 Hz, so multiples of it match the times given to expected.
    const std::size_t tenth = 4410;
    EXPECT_NEAR(ZeroCrossings(*glide, tenth, 2 * tenth), expected(0.1, 0.2), 3.0);
    EXPECT_NEAR(ZeroCrossings(*glide, 8 * tenth, 9 * tenth), expected(0.8, 0.9), 3.0);
}

TEST(Synth, RejectsDescriptionsItCannotPlay) {
    struct Case {
        const char* pointer;
        SoundSpec spec;
    };
    // The changed tone comes second, after an untouched one, so a path with /notes/1 shows that
    // the check names the note at fault and not just the first.
    const auto withNote = [](auto change) {
        ToneSpec tone;
        change(tone);
        return SoundSpec{{ToneSpec{}, tone}};
    };
    SoundSpec badRate{{ToneSpec{}}};
    badRate.sampleRate = 100;
    // Each description departs from a playable one in a single way. Some faults lie in a
    // combination: an endCutoff of 800 is refused here because cutoff is left at its default, with
    // no filter set for it to close.
    const Case cases[] = {
        {"/notes:", SoundSpec{}},
        {"/sampleRate:", badRate},
        {"/notes/1/frequency:", withNote([](ToneSpec& t) { t.frequency = 0.0f; })},
        {"/notes/1/frequency:", withNote([](ToneSpec& t) { t.frequency = 30000.0f; })},
        {"/notes/1/frequency:", withNote([](ToneSpec& t) { t.frequency = std::nanf(""); })},
        {"/notes/1/endFrequency:", withNote([](ToneSpec& t) { t.endFrequency = -5.0f; })},
        {"/notes/1/duration:", withNote([](ToneSpec& t) { t.duration = 0.001f; })},
        {"/notes/1/start:", withNote([](ToneSpec& t) { t.start = -1.0f; })},
        {"/notes/1/sustainLevel:", withNote([](ToneSpec& t) { t.sustainLevel = 1.5f; })},
        {"/notes/1/release:", withNote([](ToneSpec& t) { t.release = 1.0f; })},
        {"/notes/1/volume:", withNote([](ToneSpec& t) { t.volume = 2.0f; })},
        {"/notes/1/vibratoDepth:", withNote([](ToneSpec& t) { t.vibratoDepth = -1.0f; })},
        {"/notes/1/cutoff:", withNote([](ToneSpec& t) { t.cutoff = 5.0f; })},
        {"/notes/1/endCutoff:", withNote([](ToneSpec& t) { t.endCutoff = 800.0f; })},
        {"/loopLength:",
         [] {
             SoundSpec loop{{ToneSpec{}}};
             loop.loopLength = -1.0f;
             return loop;
         }()},
        {"/notes/1/start:",
         [] {
             SoundSpec loop{{ToneSpec{}, ToneSpec{}}};
             loop.loopLength = 0.5f;
             // A start equal to the loop length is already refused: notes must begin before the
             // loop's end, although they may ring past it.
             loop.notes[1].start = 0.5f;
             return loop;
         }()},
    };
    for (const Case& c : cases) {
        const auto problem = CheckSoundSpec(c.spec);
        // An assertion that stops the test, because the next line reads the text inside the
        // optional.
        ASSERT_TRUE(problem) << c.pointer;
        // rfind with position 0 matches only at the very beginning, so this is a prefix test. The
        // colon in each pointer keeps "/notes:" from matching a fault in one particular note.
        EXPECT_EQ(problem->rfind(c.pointer, 0), 0u) << *problem;
        try {
            Synthesize(c.spec, "coin");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.pointer << " was synthesised";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "sound 'coin': " + *problem);
        }
    }
    // The default tone has to pass, or the cases above would not show that the changed field is
    // what was refused.
    EXPECT_FALSE(CheckSoundSpec(SoundSpec{{ToneSpec{}}}));
}

// A low-pass keeps a saw's body and takes its buzz: little above the cutoff, much below,
// and a gliding cutoff closes as the note goes on.
TEST(Synth, TheFilterTakesTheHighHarmonicsAndCanClose) {
    // The step between neighbouring samples grows with frequency, so the ratio rises as a sound
    // gets brighter. Both sums scale with the square of the volume, which cancels out: a note that
    // merely fades does not look duller. The range must contain some sound, or the division is 0
    // by 0.
    const auto highShare = [](const AudioClip& clip, std::size_t from, std::size_t to) {
        // Sample-to-sample differences stand for the high part of the spectrum.
        double all = 0.0, high = 0.0;
        const auto& s = clip.Samples();
        for (std::size_t i = from + 1; i < to; ++i) {
            const auto now = static_cast<double>(s[i]), step = static_cast<double>(s[i] - s[i - 1]);
            all += now * now;
            high += step * step;
        }
        return high / all;
    };
    ToneSpec open = Note(Waveform::Saw, 0.0f, 0.5f);
    open.frequency = 220.0f;
    // Both variants are copies of the open note, so the filter is the only difference between
    // them.
    ToneSpec filtered = open;
    filtered.cutoff = 600.0f;
    ToneSpec closing = open;
    closing.cutoff = 8000.0f;
    closing.endCutoff = 300.0f;
    const auto a = Synthesize(SoundSpec{{open}}, "open");
    const auto b = Synthesize(SoundSpec{{filtered}}, "filtered");
    const auto c = Synthesize(SoundSpec{{closing}}, "closing");
    // The note has 22050 samples. The window leaves out about 2000 at each end, so the ramps at
    // its start and end do not weigh in the comparison.
    EXPECT_LT(highShare(*b, 2000, 20000), 0.2 * highShare(*a, 2000, 20000));
    // The closing note is compared with itself, around 0.02 to 0.09 s against 0.41 to 0.48 s, as
    // its cutoff falls from 8000 towards 300 Hz.
    EXPECT_LT(highShare(*c, 18000, 21000), 0.3 * highShare(*c, 1000, 4000))
        << "duller at the end than at the start";
}

// A loop is exactly its length; a note that rings past the end is heard at the start, so
// the loop joins without a gap and without cutting the note off.
TEST(Synth, ALoopFoldsWhatRingsPastItsEndOntoItsStart) {
    ToneSpec late = Note(Waveform::Sine, 0.4f, 0.3f, 0.5f);
    // Full sustain keeps the note loud beyond 0.5 s, so what folds round is real sound and not a
    // nearly silent tail.
    late.sustainLevel = 1.0f;
    SoundSpec loop{{late}};
    loop.loopLength = 0.5f;
    const auto clip = Synthesize(loop, "loop");
    EXPECT_EQ(clip->FrameCount(), 22050u);
    SoundSpec open{{late}};
    // The same note without a loop length serves as the reference. It ends at 0.4 + 0.3 = 0.7 s,
    // or 30870 frames, 8820 more than the loop holds.
    const auto whole = Synthesize(open, "whole");
    ASSERT_EQ(whole->FrameCount(), 30870u);
    for (std::size_t i = 0; i < 30870u - 22050u; ++i)
        ASSERT_FLOAT_EQ(clip->Samples()[i], whole->Samples()[22050u + i]) << "sample " << i << " came round";
    // Sample 17640 is the note's start at 0.4 s. The folded tail covers only the first 8820
    // samples, so this stretch has nothing added to it and must match the unlooped note.
    for (std::size_t i = 17640; i < 22050; ++i) ASSERT_FLOAT_EQ(clip->Samples()[i], whole->Samples()[i]);
}

TEST(Synth, WaveformNamesRoundTrip) {
    for (Waveform w : kAllWaveforms) EXPECT_EQ(WaveformFromName(ToString(w)), w);
    EXPECT_FALSE(WaveformFromName("sine")) << "names are exact, as content writes them";
}

}  // namespace
}  // namespace engine
