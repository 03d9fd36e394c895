// The headless backend: what it records and how long its voices play.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {
namespace {

// Plays silent clips on a RecordingAudioBackend and moves its clock by hand, one Update of 1/60 s
// at a time, so each expected duration is a whole number of steps. Silence makes a clip whose
// frame count alone sets its length at 44100 Hz, and FramesUntilSilent steps the backend until a
// voice ends. The later tests read the log of calls instead, which is separate from the voices:
// cutting or clearing it stops nothing. Time moves only through Update, so calls made between two
// updates carry the same time.
constexpr float kFrame = 1.0f / 60.0f;

AudioClipPtr Silence(const char* name, std::size_t frames) {
    return std::make_shared<AudioClip>(name, std::vector<float>(frames, 0.0f), 44100);
}

// Frames of 1/60 s until the voice stops, or -1 if it is still going after `limit` frames.
int FramesUntilSilent(RecordingAudioBackend& backend, VoiceId voice, int limit = 1000) {
    // The voice is asked about only after an Update, so the smallest result is 1, even for a voice
    // that was silent from the outset.
    for (int frame = 1; frame <= limit; ++frame) {
        backend.Update(kFrame);
        if (!backend.IsPlaying(voice)) return frame;
    }
    return -1;
}

TEST(RecordingAudioBackend, VoicesLastClipLengthOverPitch) {
    // 22050 frames at 44100 Hz last 0.5 s, which is 30 steps at pitch 1. Pitch 2 halves that to
    // 15, and pitch 0.5 doubles it to 60.
    const auto halfSecond = Silence("half", 22050);
    for (auto [pitch, frames] : {std::pair{1.0f, 30}, {2.0f, 15}, {0.5f, 60}}) {
        RecordingAudioBackend backend;
        const VoiceId voice = backend.Play(halfSecond, 1.0f, pitch, false, 0.0);
        EXPECT_TRUE(backend.IsPlaying(voice));
        EXPECT_EQ(FramesUntilSilent(backend, voice), frames) << "pitch " << pitch;
    }
}

TEST(RecordingAudioBackend, PitchChangesMidwayChangeTheRemainingTime) {
    RecordingAudioBackend backend;
    const VoiceId voice = backend.Play(Silence("half", 22050), 1.0f, 1.0f, false, 0.0);
    for (int i = 0; i < 10; ++i) backend.Update(kFrame);  // a third of the clip at pitch 1
    // Ten steps have used 10/60 s of the 30/60 s clip. At pitch 2 each further step uses 2/60 s,
    // so the 20/60 s left takes ten steps.
    backend.SetPitch(voice, 2.0f);
    EXPECT_EQ(FramesUntilSilent(backend, voice), 10) << "the remaining 20 frames' worth at double speed";
}

TEST(RecordingAudioBackend, LoopsPlayUntilStopped) {
    RecordingAudioBackend backend;
    // 441 frames last 10 ms, less than one step of about 16.7 ms, so the loop has to wrap within a
    // single Update and not merely between updates.
    const VoiceId voice = backend.Play(Silence("loop", 441), 1.0f, 1.0f, true, 0.0);
    EXPECT_EQ(FramesUntilSilent(backend, voice, 300), -1);
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.PlayingCount(), 0u);
}

TEST(RecordingAudioBackend, AVoiceStartedIntoItsClipKnowsWhereItIs) {
    RecordingAudioBackend backend;
    const VoiceId loop = backend.Play(Silence("loop", 44100), 1.0f, 1.0f, true, 2.5);
    EXPECT_DOUBLE_EQ(backend.Position(loop), 0.5) << "two and a half seconds into a one-second loop";
    for (int i = 0; i < 30; ++i) backend.Update(kFrame);
    // Thirty steps add half a second to 0.5, which brings the loop to its end. The float nearest
    // 1/60 is slightly above it, so the sum lands just past 1.0 and wraps to nearly 0.
    EXPECT_NEAR(backend.Position(loop), 0.0, 1e-6) << "wrapped";
    // The log keeps the offset as it was asked for, 2.5, and not the wrapped 0.5.
    EXPECT_DOUBLE_EQ(backend.CallsOf(AudioCall::Kind::Play)[0].from, 2.5);
    const VoiceId late = backend.Play(Silence("half", 22050), 1.0f, 1.0f, false, 0.4);
    EXPECT_EQ(FramesUntilSilent(backend, late), 6) << "the last tenth of a second";
    EXPECT_FALSE(backend.IsPlaying(backend.Play(Silence("half", 22050), 1.0f, 1.0f, false, 0.6)))
        << "started past its end";
    // This voice has run out by now, and a finished voice reports position 0 instead of its last
    // place.
    EXPECT_EQ(backend.Position(late), 0.0);
}

TEST(RecordingAudioBackend, EmptyClipsAndUnknownVoicesAreSilent) {
    RecordingAudioBackend backend;
    // The loop flag is set on purpose: a clip of no length has nothing to repeat and must not
    // count as playing for ever.
    EXPECT_FALSE(backend.IsPlaying(backend.Play(Silence("empty", 0), 1.0f, 1.0f, true, 0.0)));
    EXPECT_FALSE(backend.IsPlaying(kNoVoice));
    EXPECT_FALSE(backend.IsPlaying(12345));
    backend.Stop(12345);  // harmless
}

TEST(RecordingAudioBackend, RecordsEveryCallWithItsTime) {
    RecordingAudioBackend backend;
    const VoiceId voice = backend.Play(Silence("coin", 44100), 0.7f, 1.25f, true, 0.0);
    // Six steps make 0.1 s, the time that the three calls below must carry. The updates themselves
    // leave no entry, so the log holds four calls.
    for (int i = 0; i < 6; ++i) backend.Update(kFrame);
    backend.SetVolume(voice, 0.2f);
    backend.SetPitch(voice, 0.9f);
    backend.Stop(voice);

    const auto& calls = backend.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, AudioCall::Kind::Play);
    EXPECT_EQ(calls[0].clip, "coin");
    EXPECT_EQ(calls[0].volume, 0.7f);
    EXPECT_EQ(calls[0].pitch, 1.25f);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[0].time, 0.0);
    EXPECT_EQ(calls[1].kind, AudioCall::Kind::SetVolume);
    EXPECT_EQ(calls[1].volume, 0.2f);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::SetPitch);
    EXPECT_EQ(calls[2].pitch, 0.9f);
    EXPECT_EQ(calls[3].kind, AudioCall::Kind::Stop);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].voice, voice);
        EXPECT_NEAR(calls[i].time, 0.1, 1e-6);
    }
    EXPECT_EQ(backend.CallsOf(AudioCall::Kind::Stop).size(), 1u);
}

TEST(RecordingAudioBackend, KeepsOnlyTheLatestCallsAndCountsThemAll) {
    // The argument is how many calls are kept. Five plays and a stop make six, of which the last
    // three remain: the plays of voices 3 and 4, and the stop.
    RecordingAudioBackend backend(3);
    const auto clip = Silence("tick", 10);
    std::vector<VoiceId> voices;
    voices.reserve(5);
    for (int i = 0; i < 5; ++i) voices.push_back(backend.Play(clip, 1.0f, 1.0f, false, 0.0));
    backend.Stop(voices.back());

    EXPECT_EQ(backend.CallCount(), 6u);
    const auto& calls = backend.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].voice, voices[3]) << "the oldest go first";
    EXPECT_EQ(calls[1].voice, voices[4]);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::Stop);
    EXPECT_EQ(backend.CallsOf(AudioCall::Kind::Play).size(), 2u);
    EXPECT_TRUE(backend.IsPlaying(voices[0])) << "only the record is cut, not the voices";

    backend.ClearCalls();
    // Clearing sets the running total back to 0 as well as emptying the kept calls.
    EXPECT_EQ(backend.CallCount(), 0u);
    EXPECT_TRUE(backend.Calls().empty());
    // A limit of 0 is raised to 1, so the latest call is always kept.
    EXPECT_EQ(RecordingAudioBackend(0).KeptCalls(), 1u);
}

TEST(RecordingAudioBackend, VoiceIdsAreNeverReused) {
    RecordingAudioBackend backend;
    const auto clip = Silence("tick", 10);
    const VoiceId first = backend.Play(clip, 1.0f, 1.0f, false, 0.0);
    // Stopping the first voice before the second starts is what gives an id the chance to be
    // handed out again. A caller still holding the old id must not reach the new voice through it.
    backend.Stop(first);
    const VoiceId second = backend.Play(clip, 1.0f, 1.0f, false, 0.0);
    EXPECT_NE(first, second);
    EXPECT_NE(first, kNoVoice);
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_TRUE(backend.IsPlaying(second));
}

}  // namespace
}  // namespace engine
