// The engine's mix bus: what a voice puts into the mix, how it changes without clicking,
// loops, late clips and the voice cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr int kRate = 8000;

// The rate can differ from the mixer's. The length is given in seconds, so the number of samples
// follows the clip's own rate.
AudioClipPtr Sine(float hertz, double seconds, int rate = kRate, float level = 0.5f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(hertz) *
                                                         static_cast<double>(i) / rate));
    return std::make_shared<AudioClip>("sine", std::move(samples), rate);
}

// With the same value in every sample, the output shows the applied gain directly and the audible
// frames can be counted.
AudioClipPtr Constant(float value, std::size_t frames) {
    return std::make_shared<AudioClip>("dc", std::vector<float>(frames, value), kRate);
}

// Renders `frames` stereo frames and returns the left channel.
std::vector<float> Left(Mixer& mixer, std::size_t frames) {
    // Render writes left and right in turn, so the buffer holds two floats for each frame.
    std::vector<float> out(frames * 2);
    mixer.Render(out.data(), frames);
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] = out[2 * i];
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "a mono clip sounds the same on both sides";
    }
    return left;
}

// The measure for clicks: a jump in the signal shows up as a step larger than the waveform itself
// would make. Fewer than two samples give 0.
float LargestStep(const std::vector<float>& x) {
    float step = 0.0f;
    for (std::size_t i = 1; i < x.size(); ++i) step = std::max(step, std::abs(x[i] - x[i - 1]));
    return step;
}

// The output lags the voices by this many frames, so tests that check positions have to shift by
// it.
std::size_t Latency(const Mixer& mixer) {
    return mixer.limiter().LatencyFrames();
}

TEST(Mixer, AVoicePlaysItsClipAtItsVolumeIntoEveryChannelThenEnds) {
    Mixer mixer(kRate, 2);
    const VoiceId voice = mixer.Play(Constant(0.4f, 100), 0.5f, 1.0f, false, 0.0);
    ASSERT_NE(voice, kNoVoice);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // The 200 frames split into three parts: the delay, 100 frames at 0.4 * 0.5 = 0.2, and silence
    // to the end.
    const std::vector<float> left = Left(mixer, 200);
    const std::size_t delay = Latency(mixer);
    for (std::size_t i = 0; i < delay; ++i) EXPECT_EQ(left[i], 0.0f) << "the limiter's look-ahead";
    for (std::size_t i = delay; i < delay + 100; ++i) EXPECT_FLOAT_EQ(left[i], 0.2f) << i;
    for (std::size_t i = delay + 100; i < 200; ++i) EXPECT_EQ(left[i], 0.0f) << i;
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(Mixer, PitchAndTheClipsOwnRateSetHowLongItLasts) {
    // A clip of 0.1 s at 8000 Hz has 800 frames, which the pitch divides. At half the rate it has
    // 400 samples but still lasts 0.1 s, so it fills 800 frames of the mix.
    const struct {
        int clipRate;
        float pitch;
        std::size_t frames;  // at the mixer's rate; a clip at half the rate is resampled, not slowed
    } cases[] = {{kRate, 1.0f, 800}, {kRate, 2.0f, 400}, {kRate, 0.5f, 1600}, {kRate / 2, 1.0f, 800}};
    for (const auto& c : cases) {
        Mixer mixer(kRate, 2);
        const VoiceId voice = mixer.Play(Sine(100.0f, 0.1, c.clipRate), 1.0f, c.pitch, false, 0.0);
        // The first render stops two frames short and the next goes two past the end, so the end
        // may be off by a frame or so from rounding at any of the pitches.
        Left(mixer, c.frames - 2);
        EXPECT_TRUE(mixer.IsPlaying(voice)) << c.clipRate << " Hz at pitch " << c.pitch;
        Left(mixer, 4);
        EXPECT_FALSE(mixer.IsPlaying(voice)) << c.clipRate << " Hz at pitch " << c.pitch;
    }
}

// A stop or a change of volume glides: nothing jumps by more than a sine of the same level
// moves from one sample to the next, and a stopped voice is over for its caller at once.
TEST(Mixer, StoppingAndVolumeChangesGlideInsteadOfClicking) {
    Mixer mixer(kRate, 2);
    const AudioClipPtr tone = Sine(200.0f, 2.0, kRate, 0.8f);
    // The steepest slope of a sine, at its zero crossing, is level * 2 * pi * frequency / rate.
    // Here that is about 0.126 per sample.
    const float sineStep = 0.8f * static_cast<float>(2.0 * std::numbers::pi * 200.0 / kRate);
    const VoiceId voice = mixer.Play(tone, 1.0f, 1.0f, true, 0.0);
    // The blocks are joined in heard one after another, so a jump exactly where a change was made
    // is measured as well.
    std::vector<float> heard = Left(mixer, 1000);
    mixer.SetVolume(voice, 0.1f);
    const std::vector<float> quieter = Left(mixer, 1000);
    heard.insert(heard.end(), quieter.begin(), quieter.end());
    // The first 500 frames are left out to give the glide and the limiter's delay time to pass.
    // The target is 0.1 * 0.8, which is 0.08.
    EXPECT_NEAR(*std::max_element(quieter.begin() + 500, quieter.end()), 0.08f, 0.005f) << "it got there";
    mixer.SetVolume(voice, 1.0f);
    const std::vector<float> louder = Left(mixer, 1000);
    heard.insert(heard.end(), louder.begin(), louder.end());
    mixer.Stop(voice);
    // Asked before anything more is rendered: the voice already counts as stopped although its
    // fade is still to be heard.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const std::vector<float> after = Left(mixer, 1000);
    heard.insert(heard.end(), after.begin(), after.end());
    EXPECT_LE(LargestStep(heard), sineStep * 1.05f);
    // The fade in frames, then the delay before it leaves the limiter, then two frames for
    // rounding. After that the output has to be exactly zero.
    const std::size_t fade = static_cast<std::size_t>(Mixer::kStopSeconds * kRate) + Latency(mixer) + 2;
    for (std::size_t i = fade; i < after.size(); ++i) EXPECT_EQ(after[i], 0.0f) << "faded out by " << i;
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(Mixer, ALoopJoinsItsEndToItsStartAndAStartPastTheTopFadesIn) {
    Mixer mixer(kRate, 2);
    // Exactly 10 cycles of 100 Hz: a seamless loop of 0.1 s.
    const AudioClipPtr loop = Sine(100.0f, 0.1);
    const VoiceId voice = mixer.Play(loop, 1.0f, 1.0f, true, 0.25);
    EXPECT_NEAR(mixer.Position(voice), 0.05, 1e-9) << "0.25 s into a 0.1 s loop";
    const std::vector<float> heard = Left(mixer, 4000);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Rendering 4000 frames at 8000 Hz moves on 0.5 s. From 0.05 that makes 0.55, which wraps in a
    // loop of 0.1 s to 0.05 again.
    EXPECT_NEAR(mixer.Position(voice), std::fmod(0.05 + 0.5, 0.1), 1e-6);
    const float sineStep = 0.5f * static_cast<float>(2.0 * std::numbers::pi * 100.0 / kRate);
    EXPECT_LE(LargestStep(heard), sineStep * 1.05f) << "no jump at the seams, none at the late start";
    // The same clip without looping isn't wrapped: 0.2 s lies beyond its 0.1 s, so there is
    // nothing left to play.
    const VoiceId pastTheEnd = mixer.Play(loop, 1.0f, 1.0f, false, 0.2);
    EXPECT_FALSE(mixer.IsPlaying(pastTheEnd)) << "a one-shot started past its end is over";
}

// A clip made on first use is silent, and holds its place, until its samples are there.
TEST(Mixer, AClipNotYetRenderedWaitsAtItsStart) {
    Mixer mixer(kRate, 2);
    const AudioClipPtr made = Constant(0.3f, 400);
    // The frame count is given up front and the samples come from a function, so the clip's length
    // is known before any sample exists.
    const auto later = std::make_shared<AudioClip>("later", made->FrameCount(), kRate, 1,
                                                   [made] { return made->Samples(); });
    const VoiceId voice = mixer.Play(later, 1.0f, 1.0f, false, 0.0);
    // The wait of 1000 frames is longer than the 400 of the clip. A voice that moved on while
    // silent would be over by now.
    const std::vector<float> before = Left(mixer, 1000);
    EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(mixer.IsPlaying(voice));
    later->Samples();  // another thread's work, done
    const std::vector<float> after = Left(mixer, 1000);
    // Counts by exact equality, which holds because the volume is 1 and the level is low enough
    // for the limiter to leave alone. A fade at the start would lower the count.
    EXPECT_EQ(std::count(after.begin(), after.end(), 0.3f), 400) << "the whole clip, from its start";
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, VoicesPastTheCapAreNotStarted) {
    Mixer mixer(kRate, 2);
    const AudioClipPtr hum = Constant(0.001f, 1000);
    for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i)
        ASSERT_NE(mixer.Play(hum, 1.0f, 1.0f, true, 0.0), kNoVoice);
    // The new voice is the one refused. The count below stays at the cap, so none of the running
    // voices was dropped to make room.
    EXPECT_EQ(mixer.Play(hum, 1.0f, 1.0f, true, 0.0), kNoVoice);
    EXPECT_EQ(mixer.PlayingCount(), Mixer::kMaxVoices);
}

}  // namespace
}  // namespace engine
