// The scene's audio service: its default backend, its clock, its groups, swapping backends.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(AudioSystem, StartsHeadlessWithAMasterGroupAndRunsTheBackendClockPerFrame) {
    Scene scene;
    AudioSystem& audio = scene.System<AudioSystem>();
    auto* backend = dynamic_cast<RecordingAudioBackend*>(&audio.Backend());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(audio.Master().Name(), "Master");
    EXPECT_EQ(audio.Master().Parent(), nullptr);
    EXPECT_EQ(audio.FindGroup("Master"), &audio.Master());
    // Six steps of 1/60 second add up to 0.1; the tolerance allows for rounding in the sum.
    for (int i = 0; i < 6; ++i) scene.Step(kFrame);
    EXPECT_NEAR(backend->Now(), 0.1, 1e-6);
}

TEST(AudioSystem, GroupsHangBelowNamedParents) {
    Scene scene;
    AudioSystem& audio = scene.System<AudioSystem>();
    // Without a parent name the group goes below Master; the next call finds its parent by name,
    // so parents must be added first.
    AudioMixerGroup& sfx = audio.AddGroup("SFX");
    AudioMixerGroup& ui = audio.AddGroup("UI", "SFX");
    EXPECT_EQ(sfx.Parent(), &audio.Master());
    EXPECT_EQ(ui.Parent(), &sfx);
    EXPECT_EQ(audio.FindGroup("UI"), &ui);
    EXPECT_EQ(audio.FindGroup("Music"), nullptr);

    struct Case {
        const char* name;
        const char* parent;
    };
    // The cases are an empty name, a name already taken, the name of the built-in group and a
    // parent that does not exist.
    for (const Case& c :
         {Case{"", "Master"}, Case{"SFX", "Master"}, Case{"Master", "SFX"}, Case{"Music", "Radio"}}) {
        EXPECT_THROW(audio.AddGroup(c.name, c.parent), std::invalid_argument)
            << c.name << " under " << c.parent;
    }
}

// Tells the test what it was left playing when the system let it go.
class WitnessBackend : public RecordingAudioBackend {
public:
    explicit WitnessBackend(std::size_t& playingAtEnd) : _playingAtEnd(playingAtEnd) {}
    // This body runs before the base class is destroyed, so the voices can still be counted. The
    // count goes to a variable outside because the backend is gone when the test looks.
    ~WitnessBackend() override { _playingAtEnd = PlayingCount(); }

private:
    std::size_t& _playingAtEnd;
};

TEST(AudioSystem, ANewBackendTakesOverAfterTheOldOneFallsSilent) {
    Scene scene;
    AudioSystem& audio = scene.System<AudioSystem>();
    // Starts at a value other than zero, so the check below fails if the backend was never
    // destroyed.
    std::size_t playingAtEnd = 99;
    auto witness = std::make_unique<WitnessBackend>(playingAtEnd);
    // The reference is taken before ownership moves to the system. It is valid only until the next
    // SetBackend, after which the test reads playingAtEnd instead.
    WitnessBackend& old = *witness;
    audio.SetBackend(std::move(witness));

    auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>("hum", std::vector<float>(4410, 0.0f), 44100);
    source.loop = true;
    source.Play();
    source.PlayOneShot(source.clip);
    ASSERT_EQ(old.PlayingCount(), 2u);

    auto replacement = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& fresh = *replacement;
    audio.SetBackend(std::move(replacement));
    EXPECT_EQ(playingAtEnd, 0u) << "the old backend is told to stop before it goes";
    // Voices are not carried over: the source falls silent, and the new backend sees one Play, the
    // one made after the swap.
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_EQ(fresh.CallsOf(AudioCall::Kind::Play).size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THROW(audio.SetBackend(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace engine
