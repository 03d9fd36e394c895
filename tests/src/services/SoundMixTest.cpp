// The mix a player hears, captured as the window's sound card would hear it (the engine's
// mixer on the game's clock): a busy café played by the built-in player never goes beyond
// -1 dBFS, never falls silent during play, hears its level tune from the top no more than
// once a minute and a half, and the same run makes the same mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureAudioBackend.h"
#include "engine/audio/Limiter.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/LevelManager.h"
#include "src/services/SoundManager.h"
#include "tests/common/GameWorld.h"
#include "tests/common/Loudness.h"
#include "tests/src/services/AudioTestWorld.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

constexpr int kRate = 44100;
constexpr double kCeilingDbfs = -1.0;
constexpr double kLongestSilence = 0.5;
constexpr double kSilenceDbfs = -60.0;
constexpr double kTuneRepeatSeconds = 90.0;

struct Capture {
    testing_support::Sound mix{{}, kRate, 2};
    std::vector<double> tuneStarts;  // game seconds at which the café's tune began from its top
    std::size_t mostVoices = 0;
    float deepestGain = 1.0f;
};

// Plays levels from a new save with the built-in player until `levels` have ended, or for
// `seconds` when that comes first, capturing the mix.
Capture Play(int levels, double seconds, std::uint32_t seed = 1) {
    Capture capture;
    testing_support::GameWorld world;
    auto backend = std::make_unique<engine::CaptureAudioBackend>(
        kRate, 2, [&capture](const float* frames, std::size_t count) {
            capture.mix.samples.insert(capture.mix.samples.end(), frames, frames + 2 * count);
        });
    const engine::CaptureAudioBackend& mixer = *backend;
    world.scene().System<engine::AudioSystem>().SetBackend(std::move(backend));
    world.BuildGameScene();
    engine::Scene& scene = world.scene();
    scene.System<AutoPlayer>().Start(seed);
    const auto& results = scene.System<LevelResultLog>().Results();
    double lastPosition = -1.0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && static_cast<int>(results.size()) < levels;
         ++frame) {
        world.Step();
        capture.mostVoices = std::max(capture.mostVoices, mixer.mixer().PlayingCount());
        // The café's tune heard from its top: a voice of it that starts near 0, or one that wraps.
        double position = -1.0;
        for (const auto& player : SoundManager::Instance()->audioSourcePool)
            if (player->IsPlaying() && player->clip && player->clip->Name() == "BG")
                position = std::max(position, player->Time());
        if (position >= 0.0 && position < 0.5 && (lastPosition < 0.0 || lastPosition > position))
            capture.tuneStarts.push_back(frame / 60.0);
        lastPosition = position;
    }
    capture.deepestGain = mixer.mixer().limiter().DeepestGain();
    return capture;
}

// Levels 1 and 2 from a new save, their end panels and what lies between them, played
// once for the three things a player would notice: ctest runs each test in a process of its
// own, and minutes of play are worth measuring once.
TEST(SoundMix, ABusyCafeStaysUnderTheCeilingNeverFallsSilentAndHearsItsTuneFromTheTopRarely) {
    const Capture busy = Play(2, 400.0);
    ASSERT_GT(busy.mix.Frames(), static_cast<std::size_t>(60 * kRate)) << "minutes of play";
    EXPECT_GE(busy.mostVoices, 5u) << "sounds overlapped";
    EXPECT_LE(testing_support::PeakDbfs(busy.mix), kCeilingDbfs);

    // The first half second is the boot screen's.
    testing_support::Sound played = busy.mix;
    played.samples.erase(played.samples.begin(), played.samples.begin() + 2 * kRate / 2);
    EXPECT_LE(testing_support::LongestSilence(played, kSilenceDbfs), kLongestSilence);

    const std::vector<double>& starts = busy.tuneStarts;
    ASSERT_FALSE(starts.empty()) << "the café's tune plays";
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], kTuneRepeatSeconds) << "start " << i;
}

// However many sounds pile up in one frame, the limiter holds the sum under the ceiling.
class SoundMixPileUp : public testing_audio::AudioTestWorld {};

TEST_F(SoundMixPileUp, TwentySoundsAtOnceAreLimitedNotClipped) {
    testing_support::Sound mix{{}, kRate, 2};
    auto backend = std::make_unique<engine::CaptureAudioBackend>(
        kRate, 2, [&mix](const float* frames, std::size_t count) {
            mix.samples.insert(mix.samples.end(), frames, frames + 2 * count);
        });
    const engine::CaptureAudioBackend& mixer = *backend;
    scene.System<engine::AudioSystem>().SetBackend(std::move(backend));
    LoadTable({testing_audio::Entry("Coin", 0.5f, false, 0.9f)});
    SoundManager& service = StartSoundService();
    for (int i = 0; i < 20; ++i) service.PlaySound("Coin", 1.0f);
    Frames(60);
    EXPECT_LT(mixer.mixer().limiter().DeepestGain(), 0.5f) << "twenty together are far too loud";
    EXPECT_LE(testing_support::PeakDbfs(mix), kCeilingDbfs);
    EXPECT_GT(testing_support::PeakDbfs(mix), kCeilingDbfs - 1.0) << "limited, not silenced";
}

TEST(SoundMixDeterminism, TheSameRunMakesTheSameMix) {
    const Capture first = Play(1, 20.0, 7);
    const Capture second = Play(1, 20.0, 7);
    ASSERT_EQ(first.mix.samples.size(), second.mix.samples.size());
    EXPECT_TRUE(first.mix.samples == second.mix.samples);
}

}  // namespace
}  // namespace Brimvale
