#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlMixerAudioBackend.h"
#include "tests/common/ExecutableRun.h"
#include "tests/common/ExpectedLog.h"

namespace engine {
namespace {

AudioClipPtr Tone(std::string name, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(22050 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            0.3f * static_cast<float>(std::sin(2.0 * 3.14159265 * 440.0 * static_cast<double>(i) / 22050.0));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), 22050);
}

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    // The dummy driver is a real output that nobody hears: voices play and end in real time.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        _backend = SdlMixerAudioBackend::Create(_error);
        if (!_backend) GTEST_SKIP() << "no mixer here: " << _error;
    }

    // Waits (up to a few seconds of real time) for the mixer's thread to report the voice done.
    bool EndsOnItsOwn(VoiceId voice) {
        for (int i = 0; i < 300 && _backend->IsPlaying(voice); ++i) SDL_Delay(10);
        return !_backend->IsPlaying(voice);
    }

    std::string _error;
    std::unique_ptr<SdlMixerAudioBackend> _backend;
};

TEST_F(SdlMixerAudioBackendTest, AVoicePlaysThenEndsByItself) {
    const VoiceId voice = _backend->Play(Tone("tick", 0.05), 0.8f, 1.0f, false, 0.0);
    EXPECT_NE(voice, kNoVoice);
    EXPECT_TRUE(_backend->IsPlaying(voice));
    EXPECT_TRUE(EndsOnItsOwn(voice));
    _backend->Update(0.0f);
    _backend->Stop(voice);  // already over: nothing happens
    EXPECT_FALSE(_backend->IsPlaying(voice));
}

TEST_F(SdlMixerAudioBackendTest, ALoopPlaysUntilStoppedAndIdsAreNotReused) {
    const AudioClipPtr hum = Tone("hum", 0.02);
    const VoiceId loop = _backend->Play(hum, 0.5f, 1.0f, true, 0.0);
    SDL_Delay(100);  // several lengths of the clip
    EXPECT_TRUE(_backend->IsPlaying(loop));
    _backend->SetVolume(loop, 0.1f);
    _backend->SetPitch(loop, 1.5f);
    EXPECT_TRUE(_backend->IsPlaying(loop));
    EXPECT_GT(_backend->Position(loop), 0.0);
    EXPECT_LT(_backend->Position(loop), hum->LengthPrecise()) << "wrapped round the loop";
    _backend->Stop(loop);
    EXPECT_FALSE(_backend->IsPlaying(loop));
    const VoiceId next = _backend->Play(hum, 0.5f, 1.0f, true, 0.0);
    EXPECT_NE(next, loop);
    EXPECT_TRUE(_backend->IsPlaying(next));
    EXPECT_FALSE(_backend->IsPlaying(loop));
    EXPECT_FALSE(_backend->IsPlaying(next + 100));
}

TEST_F(SdlMixerAudioBackendTest, WithEveryVoiceBusyANewSoundIsDroppedWithOneWarning) {
    testing_support::ExpectedLog log;
    const AudioClipPtr hum = Tone("hum", 0.05);
    for (std::size_t i = 0; i < Mixer::kMaxVoices; ++i) _backend->Play(hum, 0.01f, 1.0f, true, 0.0);
    const VoiceId dropped = _backend->Play(hum, 0.1f, 1.0f, false, 0.0);
    _backend->Play(hum, 0.1f, 1.0f, false, 0.0);
    EXPECT_FALSE(_backend->IsPlaying(dropped));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A clip made on first use is made off the caller's thread, after the frame that asked:
// its voice plays at once as far as the game can tell, sounds once the worker is done,
// and ends by itself.
TEST_F(SdlMixerAudioBackendTest, AClipNotYetRenderedPlaysOnceTheWorkerHasMadeIt) {
    const AudioClipPtr tone = Tone("tone", 0.05);
    const auto lazy = std::make_shared<AudioClip>("lazy", tone->FrameCount(), tone->SampleRate(), 1,
                                                  [tone] { return tone->Samples(); });
    const VoiceId voice = _backend->Play(lazy, 0.8f, 1.0f, false, 0.0);
    EXPECT_TRUE(_backend->IsPlaying(voice));
    SDL_Delay(20);
    EXPECT_FALSE(lazy->IsRendered()) << "handed to the worker only at the next Update, after the frame";
    for (int i = 0; i < 300 && !lazy->IsRendered(); ++i) {
        _backend->Update(0.0f);
        SDL_Delay(10);
    }
    EXPECT_TRUE(lazy->IsRendered());
    for (int i = 0; i < 300 && _backend->IsPlaying(voice); ++i) {
        _backend->Update(0.0f);
        SDL_Delay(10);
    }
    EXPECT_FALSE(_backend->IsPlaying(voice));

    const VoiceId stopped = _backend->Play(
        std::make_shared<AudioClip>("never heard", 100, 22050, 1, [] { return std::vector<float>(100); }),
        0.5f, 1.0f, true, 0.0);
    _backend->Stop(stopped);
    EXPECT_FALSE(_backend->IsPlaying(stopped)) << "stopped before it ever sounded";
}

// Clips only prepared reach the worker one a frame (without threads, on the web, each is
// made in the frame that hands it over), while a clip being played goes at once.
TEST_F(SdlMixerAudioBackendTest, PreparedClipsAreMadeOneAFrameAndAPlayedOneGoesFirst) {
    const auto lazy = [](const char* name) {
        return std::make_shared<AudioClip>(name, 100, 22050, 1, [] { return std::vector<float>(100, 0.1f); });
    };
    const auto waitFor = [](const AudioClipPtr& clip) {
        for (int i = 0; i < 300 && !clip->IsRendered(); ++i) SDL_Delay(10);
        return clip->IsRendered();
    };
    const AudioClipPtr first = lazy("first"), second = lazy("second"), third = lazy("third"),
                       played = lazy("played");
    for (const AudioClipPtr& clip : {first, second, third}) _backend->Prepare(clip);
    _backend->Play(played, 0.1f, 1.0f, false, 0.0);
    _backend->Update(0.0f);
    EXPECT_TRUE(waitFor(played));
    EXPECT_TRUE(waitFor(first));
    SDL_Delay(50);
    EXPECT_FALSE(second->IsRendered()) << "not handed over yet";
    EXPECT_FALSE(third->IsRendered());
    _backend->Update(0.0f);
    EXPECT_TRUE(waitFor(second));
    EXPECT_FALSE(third->IsRendered());
    _backend->Update(0.0f);
    EXPECT_TRUE(waitFor(third));
}

TEST_F(SdlMixerAudioBackendTest, OnlyOneMixerOpensAtATime) {
    std::string error;
    EXPECT_EQ(SdlMixerAudioBackend::Create(error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos) << error;
    _backend.reset();
    EXPECT_NE(SdlMixerAudioBackend::Create(error), nullptr) << error;
}

// What reaches the device is the game's own mix: SDL's disk driver writes the device's
// stream to a file (in real time), which shows the tone, glided in and limited.
TEST(SdlMixerAudioBackendDevice, TheDeviceHearsTheMixThroughTheLimiter) {
    const std::string file = (testing_support::FreshTempDir("disk-audio") / "device.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    auto backend = SdlMixerAudioBackend::Create(error);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!backend) GTEST_SKIP() << "no disk driver here: " << error;
    ASSERT_EQ(std::string(SDL_GetCurrentAudioDriver()), "disk");
    // Three full-scale tones on top of each other would be three times too loud.
    std::vector<float> loud(22050);
    for (std::size_t i = 0; i < loud.size(); ++i)
        loud[i] = static_cast<float>(std::sin(2.0 * 3.14159265 * 440.0 * static_cast<double>(i) / 22050.0));
    const auto clip = std::make_shared<AudioClip>("loud", std::move(loud), 22050);
    for (int i = 0; i < 3; ++i) backend->Play(clip, 1.0f, 1.0f, true, 0.0);
    SDL_Delay(400);
    backend.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<Sint16> samples;
    for (Sint16 s = 0; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    ASSERT_GT(samples.size(), 8000u) << "a few tenths of a second of stereo";
    int peak = 0;
    for (Sint16 s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, static_cast<int>(Limiter::kDefaultCeiling * 32767.0f) + 1);
    EXPECT_GT(peak, 20000) << "limited, not silenced";
}

// A machine whose sound device does not open plays silently, with one warning saying so.
TEST(SdlMixerAudioBackendFallback, FallsBackToTheDummyDriverWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-sound-card", 1);
    testing_support::ExpectedLog log;
    std::string error;
    auto backend = SdlMixerAudioBackend::Create(error);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_TRUE(backend->UsesDummyDriver());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound device"));
    const VoiceId voice = backend->Play(Tone("tick", 0.05), 1.0f, 1.0f, false, 0.0);
    EXPECT_TRUE(backend->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
