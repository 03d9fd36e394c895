// The mix's last stage: no sample past the ceiling whatever comes in, quiet sound untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

// Makes a mono sine that starts at phase zero with the given level as its peak. The phase is
// worked out in double precision so that it stays accurate over a long tone.
std::vector<float> Tone(float level, double seconds, float hertz = 440.0f) {
    std::vector<float> x(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(hertz) *
                                                   static_cast<double>(i) / kRate));
    return x;
}

float Peak(const std::vector<float>& x) {
    float peak = 0.0f;
    for (float s : x) peak = std::max(peak, std::abs(s));
    return peak;
}

// Each input goes past the ceiling in its own way: steadily, for a single sample, with sudden
// jumps, or as a sum of voices.
TEST(Limiter, NothingLeavesItPastTheCeiling) {
    std::vector<float> click(4410, 0.0f);
    click[1000] = 4.0f;
    std::vector<float> square(44100);
    // The sign flips every 50 samples, so a full period is 100 samples, or 441 Hz at this rate.
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 3.0f : -3.0f;
    // A tone of level zero serves as a silent buffer of the right length, into which the twelve
    // voices are added.
    std::vector<float> pile = Tone(0.0f, 1.0);
    for (int voice = 0; voice < 12; ++voice) {
        // The pitches run from 300 to 1070 Hz in steps of 70, so the peaks drift in and out of
        // line and the sum changes in level.
        const std::vector<float> tone = Tone(0.7f, 1.0, 300.0f + 70.0f * static_cast<float>(voice));
        for (std::size_t i = 0; i < pile.size(); ++i) pile[i] += tone[i];
    }
    const struct {
        const char* what;
        std::vector<float> input;
    } cases[] = {{"a full-scale tone", Tone(1.0f, 0.5)},
                 {"a lone click four times full scale", click},
                 {"a square three times full scale", square},
                 {"twelve tones at once", pile}};
    for (const auto& c : cases) {
        Limiter limiter(kRate, 1);
        // Process works in place, so it gets a copy and the table keeps its input.
        std::vector<float> out = c.input;
        limiter.Process(out.data(), out.size());
        EXPECT_LE(Peak(out), Limiter::kDefaultCeiling) << c.what;
        // Guards against a limiter that passes the first check by putting out silence or far too
        // little.
        EXPECT_GT(Peak(out), 0.8f * Limiter::kDefaultCeiling) << c.what << ": limited, not silenced";
        EXPECT_LT(limiter.DeepestGain(), 1.0f) << c.what;
    }
}

TEST(Limiter, QuietSoundPassesUntouchedOnlyDelayed) {
    Limiter limiter(kRate, 2);
    std::vector<float> stereo(2 * 4410);
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = 0.5f * std::sin(0.01f * static_cast<float>(i));
    const std::vector<float> in = stereo;
    limiter.Process(stereo.data(), stereo.size() / 2);
    // The latency is in frames while the buffer interleaves two channels, so the offset in floats
    // is twice as large.
    const std::size_t delay = 2 * limiter.LatencyFrames();
    // Exact equality is intended: below the ceiling the gain has to be precisely 1, not close to
    // it.
    for (std::size_t i = delay; i < stereo.size(); ++i) ASSERT_EQ(stereo[i], in[i - delay]) << i;
    EXPECT_EQ(limiter.DeepestGain(), 1.0f);
}

// After a loud moment the gain comes back up over the release, not at once (no pumping
// flutter) and not never (the music is not left turned down).
TEST(Limiter, TheGainComesBackOverTheRelease) {
    Limiter limiter(kRate, 1);
    std::vector<float> burst = Tone(2.0f, 0.05);
    limiter.Process(burst.data(), burst.size());
    // The same limiter goes on from one block to the next, so this block begins with the gain that
    // the burst left behind.
    std::vector<float> soon = Tone(0.5f, 0.02);
    limiter.Process(soon.data(), soon.size());
    // Past the look-ahead, the burst's own last samples.
    soon.erase(soon.begin(), soon.begin() + static_cast<std::ptrdiff_t>(limiter.LatencyFrames()));
    // The tone peaks at 0.5, so a peak under 0.45 means the gain is still below 0.9.
    EXPECT_LT(Peak(soon), 0.45f) << "still held down just after the burst";
    std::vector<float> later = Tone(0.5f, 1.0);
    limiter.Process(later.data(), later.size());
    // The last 4410 samples are a tenth of a second, or 44 cycles of the tone, so a true peak is
    // sure to be among them.
    const std::vector<float> tail(later.end() - 4410, later.end());
    EXPECT_NEAR(Peak(tail), 0.5f, 0.01f) << "back to unity a second on";
}

}  // namespace
}  // namespace engine
