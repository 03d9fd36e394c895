#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlMixerAudioBackend.h"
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
    const VoiceId voice = _backend->Play(Tone("tick", 0.05), 0.8f, 1.0f, false);
    EXPECT_NE(voice, kNoVoice);
    EXPECT_TRUE(_backend->IsPlaying(voice));
    EXPECT_TRUE(EndsOnItsOwn(voice));
    _backend->Update(0.0f);
    _backend->Stop(voice);  // already over: nothing happens
    EXPECT_FALSE(_backend->IsPlaying(voice));
}

TEST_F(SdlMixerAudioBackendTest, ALoopPlaysUntilStoppedAndIdsAreNotReused) {
    const AudioClipPtr hum = Tone("hum", 0.02);
    const VoiceId loop = _backend->Play(hum, 0.5f, 1.0f, true);
    SDL_Delay(100);  // several lengths of the clip
    EXPECT_TRUE(_backend->IsPlaying(loop));
    _backend->SetVolume(loop, 0.1f);
    _backend->SetPitch(loop, 1.5f);  // a loop restarts at its new pitch and keeps playing
    EXPECT_TRUE(_backend->IsPlaying(loop));
    _backend->Stop(loop);
    EXPECT_FALSE(_backend->IsPlaying(loop));
    const VoiceId next = _backend->Play(hum, 0.5f, 1.0f, true);
    EXPECT_NE(next, loop);
    EXPECT_TRUE(_backend->IsPlaying(next));
    EXPECT_FALSE(_backend->IsPlaying(loop));
    EXPECT_FALSE(_backend->IsPlaying(next + 100));
}

TEST_F(SdlMixerAudioBackendTest, PitchChangesThePlaybackRateWithOneChunkPerPitch) {
    const AudioClipPtr chime = Tone("chime", 0.5);
    EXPECT_NEAR(_backend->PlaybackSeconds(chime, 1.0f), 0.5, 0.01);
    EXPECT_NEAR(_backend->PlaybackSeconds(chime, 2.0f), 0.25, 0.01);
    EXPECT_NEAR(_backend->PlaybackSeconds(chime, 0.5f), 1.0, 0.01);
    EXPECT_EQ(_backend->CachedChunks(), 3u);
    _backend->Play(chime, 1.0f, 2.0f, false);
    _backend->Play(chime, 1.0f, 2.001f, false);  // the same pitch to a hundredth: the same chunk
    EXPECT_EQ(_backend->CachedChunks(), 3u);
}

TEST_F(SdlMixerAudioBackendTest, WithEveryChannelBusyANewSoundIsDroppedWithOneWarning) {
    testing_support::ExpectedLog log;
    const AudioClipPtr hum = Tone("hum", 0.05);
    for (int i = 0; i < SdlMixerAudioBackend::kChannels; ++i) _backend->Play(hum, 0.1f, 1.0f, true);
    const VoiceId dropped = _backend->Play(hum, 0.1f, 1.0f, false);
    _backend->Play(hum, 0.1f, 1.0f, false);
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
    const VoiceId voice = _backend->Play(lazy, 0.8f, 1.0f, false);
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
    EXPECT_NEAR(_backend->PlaybackSeconds(lazy, 1.0f), 0.05, 0.01);
    EXPECT_EQ(_backend->CachedChunks(), 1u) << "the chunk the worker made is the one kept";

    const VoiceId stopped = _backend->Play(
        std::make_shared<AudioClip>("never heard", 100, 22050, 1, [] { return std::vector<float>(100); }),
        0.5f, 1.0f, true);
    _backend->Stop(stopped);
    EXPECT_FALSE(_backend->IsPlaying(stopped)) << "stopped before it ever sounded";
}

TEST_F(SdlMixerAudioBackendTest, OnlyOneMixerOpensAtATime) {
    std::string error;
    EXPECT_EQ(SdlMixerAudioBackend::Create(error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos) << error;
    _backend.reset();
    EXPECT_NE(SdlMixerAudioBackend::Create(error), nullptr) << error;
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
    const VoiceId voice = backend->Play(Tone("tick", 0.05), 1.0f, 1.0f, false);
    EXPECT_TRUE(backend->IsPlaying(voice));
}

}  // namespace
}  // namespace engine
