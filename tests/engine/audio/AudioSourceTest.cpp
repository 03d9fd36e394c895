// AudioSource in a running scene: what reaches the backend, for how long, and when it stops.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/common/ExpectedLog.h"

namespace engine {
namespace {

// At this step a clip of 0.5 s lasts 30 frames and one of 0.1 s lasts 6. The frame counts in the
// tests below come from these two figures.
constexpr float kFrame = 1.0f / 60.0f;

// The samples are zeros because these tests look at calls and durations, not at sound. Only the
// number of frames matters: 0.5 s gives 22050.
AudioClipPtr Silence(const char* name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 44100.0f);
    return std::make_shared<AudioClip>(name, std::vector<float>(frames, 0.0f), 44100);
}

// GoogleTest builds a new fixture for each test, so a test starts with its own scene and an empty
// list of calls.
class AudioSourceTest : public ::testing::Test {
protected:
    // Makes a new object on each call, so one test can have several sources at once. The clip may
    // be null, which the warning test uses.
    AudioSource& MakeSource(AudioClipPtr clip, const char* name = "speaker") {
        auto& source = scene.CreateObject(name).AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kFrame);
    }
    // Returns a list by value, so a result kept in a variable doesn't grow when more voices start.
    // Call it again to see later ones.
    std::vector<AudioCall> Plays() const { return backend.CallsOf(AudioCall::Kind::Play); }
    std::vector<AudioCall> VolumeChanges() const { return backend.CallsOf(AudioCall::Kind::SetVolume); }

    // Members are initialised in the order they are declared. The scene has to come first because
    // audio is fetched from it, and backend from audio in turn.
    Scene scene;
    AudioSystem& audio = scene.System<AudioSystem>();
    // A cast to a reference throws std::bad_cast on a mismatch, so if the scene used another kind
    // of backend the fixture would fail at once.
    RecordingAudioBackend& backend = dynamic_cast<RecordingAudioBackend&>(audio.Backend());
    AudioClipPtr halfSecond = Silence("half", 0.5f);
    AudioClipPtr tick = Silence("tick", 0.1f);
};

TEST_F(AudioSourceTest, PlayHandsTheBackendClipVolumePitchAndLoop) {
    struct Case {
        float volume, pitch;
        bool loop;
        float sentVolume, sentPitch;
    };
    // The first two cases are in range and pass unchanged. The last two are out of range on both
    // settings: volume 1.7 is sent as 1 and -1 as 0, while pitch 10 and 0 are sent as the highest
    // and lowest allowed.
    for (const Case& c : {Case{0.8f, 1.0f, false, 0.8f, 1.0f}, Case{0.25f, 1.5f, true, 0.25f, 1.5f},
                          Case{1.7f, 10.0f, false, 1.0f, AudioSource::kMaxPitch},
                          Case{-1.0f, 0.0f, true, 0.0f, AudioSource::kMinPitch}}) {
        // Sources from earlier cases stay in the scene, so the calls are cleared to leave exactly
        // one Play to look at.
        backend.ClearCalls();
        AudioSource& source = MakeSource(halfSecond);
        source.volume = c.volume;
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play();
        ASSERT_EQ(Plays().size(), 1u);
        const AudioCall play = Plays()[0];
        EXPECT_EQ(play.clip, "half");
        EXPECT_FLOAT_EQ(play.volume, c.sentVolume) << c.volume;
        EXPECT_FLOAT_EQ(play.pitch, c.sentPitch) << c.pitch;
        EXPECT_EQ(play.loop, c.loop);
        EXPECT_TRUE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, StopsPlayingAfterClipLengthOverPitch) {
    // The frames are 30 divided by the pitch: 30 at normal speed, 15 at double and 60 at half.
    for (auto [pitch, frames] : {std::pair{1.0f, 30}, {2.0f, 15}, {0.5f, 60}}) {
        AudioSource& source = MakeSource(halfSecond);
        source.pitch = pitch;
        source.Play();
        // Stopping one frame short and then taking one more step pins the end to an exact frame,
        // so a voice that ends early fails as well as one that ends late.
        Steps(frames - 1);
        EXPECT_TRUE(source.IsPlaying()) << "pitch " << pitch << ", one frame before the end";
        Steps(1);
        EXPECT_FALSE(source.IsPlaying()) << "pitch " << pitch << ", at the end";
    }
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
    AudioSource& source = MakeSource(tick);
    source.loop = true;
    source.Play();
    Steps(120);  // twenty times the clip's length
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheMainVoice) {
    AudioSource& source = MakeSource(halfSecond);
    source.Play();
    Steps(20);
    source.Play();
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FALSE(backend.IsPlaying(plays[0].voice));
    EXPECT_EQ(backend.PlayingCount(), 1u);
    // By now 49 frames have passed since the first Play, well over the 30 the clip lasts, so only
    // a voice counted from the second Play can still be running.
    Steps(29);
    EXPECT_TRUE(source.IsPlaying()) << "the restarted voice runs its full length";
}

TEST_F(AudioSourceTest, OneShotsScaleTheVolumeAndPlayAlongsideTheMainVoice) {
    AudioSource& source = MakeSource(halfSecond);
    source.volume = 0.8f;
    source.pitch = 1.2f;
    source.loop = true;
    source.Play();
    // The scale multiplies the source's volume: 0.8 * 0.5 is 0.4. The next call would give 0.8 *
    // 2, which is 1.6, and is held at 1.
    source.PlayOneShot(tick, 0.5f);
    source.PlayOneShot(tick, 2.0f);

    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].clip, "tick");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[2].volume, 1.0f) << "scaled past full volume, held at full";
    EXPECT_FLOAT_EQ(plays[1].pitch, 1.2f) << "one-shots take the source's pitch";
    EXPECT_FALSE(plays[1].loop) << "one-shots never loop, whatever the source says";
    EXPECT_EQ(backend.PlayingCount(), 3u) << "a one-shot does not stop the main voice";

    // At pitch 1.2 the tick takes 0.1 / 1.2 s, about 5 frames, so 10 steps are enough to end the
    // one-shots while the looping main voice goes on.
    Steps(10);
    EXPECT_FALSE(backend.IsPlaying(plays[1].voice));
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(backend.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, StopSilencesOneShotsAndIsPlayingCountsThem) {
    AudioSource& source = MakeSource(tick);
    // The one-shot lasts 30 frames but the source's own clip only 6. Still being busy after 10
    // steps therefore has to come from the one-shot's length.
    source.PlayOneShot(halfSecond);
    EXPECT_TRUE(source.IsPlaying()) << "a source playing only a one-shot is busy";
    Steps(10);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(backend.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, MixerGroupsScaleAndMuteWhatPlaysThroughThem) {
    AudioMixerGroup& sfx = audio.AddGroup("SFX");
    audio.Master().SetVolume(0.5f);
    sfx.SetVolume(0.5f);
    AudioSource& source = MakeSource(halfSecond);
    source.volume = 0.8f;
    source.loop = true;
    source.outputAudioMixerGroup = "SFX";
    source.Play();
    source.PlayOneShot(halfSecond, 0.5f);
    const auto plays = Plays();
    // The volumes multiply along the chain: 0.8 for the source, 0.5 for SFX and 0.5 for Master
    // give 0.2. The one-shot's own 0.5 halves that to 0.1.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.1f);

    sfx.SetMuted(true);
    // A change to a group reaches voices that are already playing at the next scene step, so a
    // step has to come before the check.
    Steps(1);
    auto changes = VolumeChanges();
    ASSERT_EQ(changes.size(), 2u);
    for (const AudioCall& change : changes) EXPECT_EQ(change.volume, 0.0f);

    backend.ClearCalls();
    sfx.SetMuted(false);
    audio.Master().SetVolume(1.0f);
    Steps(1);
    changes = VolumeChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].voice, plays[0].voice);
    // SFX is still at 0.5 and Master is now at 1, so the main voice gets 0.8 * 0.5, which is 0.4,
    // and the one-shot half of that.
    EXPECT_FLOAT_EQ(changes[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(changes[1].volume, 0.2f);

    backend.ClearCalls();
    source.outputAudioMixerGroup.clear();  // straight to Master
    Steps(1);
    ASSERT_EQ(VolumeChanges().size(), 2u);
    // Without a group only Master applies, and it stands at 1, so the source's own 0.8 goes
    // through. The one-shot lasts 30 frames and only three have passed, so it is updated too.
    EXPECT_FLOAT_EQ(VolumeChanges()[0].volume, 0.8f);
}

TEST_F(AudioSourceTest, SettingsChangedWhilePlayingReachTheBackendOncePerChange) {
    AudioSource& source = MakeSource(halfSecond);
    source.loop = true;
    source.Play();
    const VoiceId voice = Plays()[0].voice;
    Steps(3);
    EXPECT_EQ(backend.Calls().size(), 1u) << "frames without changes send nothing";

    // Both settings change before a single step, which sends one volume call and one pitch call.
    source.mute = true;
    source.pitch = 0.75f;
    Steps(1);
    // Unmuting and setting the volume fall in the same frame and reach the backend as one
    // SetVolume of 0.3. The second of the two steps has nothing new to send.
    source.mute = false;
    source.volume = 0.3f;
    Steps(2);

    const auto& calls = backend.Calls();
    // The four calls are the Play, the mute to 0, the pitch and the new volume.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].kind, AudioCall::Kind::SetVolume);
    EXPECT_EQ(calls[1].volume, 0.0f);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::SetPitch);
    EXPECT_EQ(calls[2].pitch, 0.75f);
    EXPECT_EQ(calls[3].kind, AudioCall::Kind::SetVolume);
    EXPECT_FLOAT_EQ(calls[3].volume, 0.3f);
    for (const AudioCall& call : calls) EXPECT_EQ(call.voice, voice);
}

TEST_F(AudioSourceTest, ASilentSourceSendsNothingAndStartsWithTheSettingsOfThen) {
    AudioSource& source = MakeSource(tick);
    source.Play();
    Steps(10);  // the tick has ended
    ASSERT_FALSE(source.IsPlaying());
    source.volume = 0.4f;
    source.pitch = 1.25f;
    Steps(3);
    EXPECT_EQ(backend.Calls().size(), 1u) << "a silent source has no voice to send anything to";
    source.Play();
    source.PlayOneShot(tick, 0.5f);
    ASSERT_EQ(Plays().size(), 3u);
    // Plays() returns a temporary, but the braces copy the two elements into a list that lives as
    // long as the loop, so the reference stays valid.
    for (const AudioCall& play : {Plays()[1], Plays()[2]}) EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_FLOAT_EQ(Plays()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(Plays()[2].volume, 0.2f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsVoices) {
    struct Case {
        const char* how;
        std::function<void(Scene&, AudioSource&)> act;
    };
    // Covers the ways a source can go out of use, on itself, on its object or on a parent. They
    // share one test body because the outcome must be the same.
    const Case cases[] = {
        {"disable the component", [](Scene&, AudioSource& s) { s.SetEnabled(false); }},
        {"deactivate the object", [](Scene&, AudioSource& s) { s.gameObject().SetActive(false); }},
        {"deactivate a parent",
         [](Scene&, AudioSource& s) { s.transform().Parent()->gameObject().SetActive(false); }},
        {"destroy the object", [](Scene& owner, AudioSource& s) { owner.Destroy(s.gameObject()); }},
        {"destroy the component", [](Scene& owner, AudioSource& s) { owner.Destroy(s); }},
    };
    for (const Case& c : cases) {
        GameObject& parent = scene.CreateObject("parent");
        // The source sits on a child object so that the case which deactivates a parent has one to
        // act on.
        auto& source = scene.CreateObject("child", &parent.transform()).AddComponent<AudioSource>();
        source.clip = halfSecond;
        source.loop = true;
        source.Play();
        source.PlayOneShot(halfSecond);
        // One main voice and one one-shot. The exact count also shows that the case before left no
        // voice running.
        ASSERT_EQ(backend.PlayingCount(), 2u) << c.how;
        c.act(scene, source);
        // After this step the two destroy cases have removed the source, so the reference must not
        // be used from here on.
        Steps(1);  // destruction waits for the end of the frame
        EXPECT_EQ(backend.PlayingCount(), 0u) << c.how;
        scene.Destroy(parent);
        Steps(1);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    GameObject& object = scene.CreateObject("jingle");
    // The object is inactive before the component is added, which leaves time to set clip and
    // playOnAwake before the source is first enabled. Added to an active object, it would be
    // enabled before those were set.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = tick;
    source.playOnAwake = true;
    EXPECT_TRUE(Plays().empty());

    object.SetActive(true);
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    // It is the change from inactive to active that plays, so going off and on again gives a
    // second Play.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(Plays().size(), 2u);

    auto& quiet = MakeSource(tick, "quiet");
    quiet.SetEnabled(false);
    quiet.SetEnabled(true);
    EXPECT_EQ(Plays().size(), 2u) << "playOnAwake is off by default";
}

TEST_F(AudioSourceTest, PlayingWhileDisabledOrWithoutAClipWarnsAndPlaysNothing) {
    // Has to exist before the calls that warn, since the counts below are of what is logged during
    // its lifetime.
    testing_support::ExpectedLog log;
    AudioSource& noClip = MakeSource(nullptr, "empty");
    noClip.Play();
    noClip.PlayOneShot(nullptr);
    AudioSource& disabled = MakeSource(tick, "off");
    disabled.SetEnabled(false);
    disabled.Play();
    disabled.PlayOneShot(tick);

    EXPECT_TRUE(backend.Calls().empty());
    // Two sources with two calls apiece. Play and PlayOneShot warn separately, and each source's
    // name appears in quotes in a message.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'empty'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'off'"));
    EXPECT_FALSE(disabled.IsPlaying());
}

TEST_F(AudioSourceTest, AnUnknownMixerGroupIsReportedAndPlaysThroughMaster) {
    testing_support::ExpectedLog log;
    audio.Master().SetVolume(0.5f);
    AudioSource& source = MakeSource(tick);
    source.outputAudioMixerGroup = "Muzak";
    source.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Muzak'"));
    // Half volume can only come from Master here, so an unknown group name costs an error in the
    // log but not the sound.
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, AnInstantiatedCopyKeepsTheSettingsAndStartsSilent) {
    AudioSource& original = MakeSource(halfSecond);
    original.volume = 0.6f;
    original.loop = true;
    original.Play();
    AudioSource& copy = scene.Instantiate(original);
    // The settings are copied but the playing state is not: the original is sounding at this
    // moment and the copy is silent.
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.clip, original.clip);
    EXPECT_EQ(copy.volume, 0.6f);
    EXPECT_TRUE(copy.loop);

    copy.Play();
    // If the copy had taken over the original's voice ids, this Stop would silence the original.
    copy.Stop();
    EXPECT_TRUE(original.IsPlaying()) << "the copy's voices are its own";
}

TEST_F(AudioSourceTest, SoundsStartedDuringAFrameCountFromThatFrame) {
    // Plays from inside Start, which puts the beginning of the sound in the middle of a scene step
    // instead of between two steps.
    struct Player : Component {
        AudioClipPtr clip;
        void Start() override { GetComponent<AudioSource>()->PlayOneShot(clip); }
    };
    GameObject& object = scene.CreateObject("player");
    auto& source = object.AddComponent<AudioSource>();
    // The clip is set after the component is added but before the first step, so Start finds it in
    // place.
    object.AddComponent<Player>().clip = halfSecond;
    Steps(1);  // Start plays
    ASSERT_TRUE(source.IsPlaying());
    // The step in which the sound started doesn't use up any of the clip. Its 30 frames are these
    // 29 and the one after, 31 steps in total.
    Steps(29);
    EXPECT_TRUE(source.IsPlaying()) << "29 frames after the start of a 30-frame clip";
    Steps(1);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
