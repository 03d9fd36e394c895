// The sound service: its start-up, the pool of players, the one sound switch and what it
// ignores — observed through the recording audio backend.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/services/SoundManager.h"
#include "tests/common/ExpectedLog.h"
#include "tests/src/services/AudioTestWorld.h"

namespace Brimvale {
namespace {

using engine::AudioCall;
using testing_audio::Entry;

// Drives the sound service through its public calls and checks the results from two sides: the
// calls the recording audio backend received, and the service's own pool of players. Tests load an
// audio table first, then start the service, because the pool and the first tune come from that
// table at start-up. Time moves only through Frames, where 60 frames make one second, so fades and
// sound lengths are waited out by frame counts. The recording accumulates, so ClearCalls comes
// before a step whose calls are counted on their own. The on/off switch lives in PlayerPrefs and
// is read back from there.
class SoundManagerTest : public testing_audio::AudioTestWorld {
protected:
    // The order matters to callers: the last element is read as the most recent stop.
    std::vector<AudioCall> Stops() const { return audio.CallsOf(AudioCall::Kind::Stop); }
};

TEST_F(SoundManagerTest, StartAddsFivePlayersThenOnePerEntryAndPlaysTheBackgroundMusic) {
    // Entry takes the name, the length in seconds, whether it loops and the volume; the later
    // checks compare players against these same values.
    LoadTable({Entry("BackgroundMusic", 2.0f, true, 0.4f), Entry("Coin", 0.3f, false, 0.7f),
               Entry("BG", 2.0f, true, 0.35f)});
    scene.System<engine::AudioSystem>().AddGroup("SFX");
    SoundManager& service = StartSoundService("SFX");

    // Five general players plus one for each of the three entries: 5 + 3 = 8.
    ASSERT_EQ(service.audioSourcePool.size(), 8u);
    const struct {
        const char* clip;
        bool loop;
        float volume;
    } entries[] = {{"BackgroundMusic", true, 0.4f}, {"Coin", false, 0.7f}, {"BG", true, 0.35f}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Entry players follow the five general ones in table order, so entry i sits at index 5 +
        // i; "Coin", for example, is player 6.
        const engine::AudioSource& player = *service.audioSourcePool[5 + i];
        // An assertion rather than an expectation, because the next line dereferences the clip.
        ASSERT_TRUE(player.clip) << i;
        EXPECT_EQ(player.clip->Name(), entries[i].clip);
        EXPECT_EQ(player.loop, entries[i].loop) << entries[i].clip;
        EXPECT_FLOAT_EQ(player.volume, entries[i].volume) << entries[i].clip;
        EXPECT_EQ(&player.gameObject(), &service.gameObject());
    }
    for (const auto& player : service.audioSourcePool) EXPECT_EQ(player->outputAudioMixerGroup, "SFX");
    EXPECT_EQ(service.gameAudios.size(), 3u);
    EXPECT_TRUE(service.gameAudios.contains("Coin"));

    // The music takes the first free player and fades in to its volume.
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "BackgroundMusic");
    EXPECT_TRUE(Plays()[0].loop);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.0f);
    // The cast drops any fraction of a frame, so two extra frames make sure the fade has reached
    // its end.
    Frames(static_cast<int>(service.musicCrossfade * 60.0f) + 2);
    // The tune sounds on player 0, the first free one, and not on player 5, which start-up
    // prepared with the same clip; hence a playing count of 1.
    EXPECT_FLOAT_EQ(service.audioSourcePool[0]->volume, 0.4f);
    EXPECT_TRUE(service.audioSourcePool[0]->IsPlaying());
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 1);
    EXPECT_TRUE(service.gameObject().IsPersistent());
    // Headless nobody listens: the clips played and the ones waiting are never rendered.
    for (const auto& player : service.audioSourcePool)
        if (player->clip) {
            EXPECT_FALSE(player->clip->IsRendered()) << player->clip->Name();
        }
}

TEST_F(SoundManagerTest, MusicAtStartFollowsTheSavedSwitch) {
    LoadTable({Entry("BackgroundMusic", 2.0f, true)});
    // Only a saved 1 lets the music start; 2 is tried to show that a non-zero value is not enough.
    for (const auto& [saved, plays] : {std::pair<int, bool>{1, true}, {0, false}, {2, false}}) {
        engine::PlayerPrefs::SetInt(SaveKeys::SoundStatus, saved);
        audio.ClearCalls();
        SoundManager& service = StartSoundService();
        EXPECT_EQ(Plays().size(), plays ? 1u : 0u) << "SoundStatus " << saved;
        EXPECT_EQ(service.audioSourcePool.size(), 6u);
        // The service has to be gone before the next round, or the new one would find an instance
        // already in place and destroy its own object.
        scene.DestroyImmediate(service.gameObject());
    }
}

TEST_F(SoundManagerTest, ASecondServiceDestroysItsOwnObject) {
    LoadTable({Entry("BackgroundMusic", 2.0f, true)});
    auto& first = scene.CreateObject("Sound").AddComponent<SoundManager>();
    // The reference turns false once its object is destroyed, which lets the test look at the
    // second object after it has gone.
    engine::Ref<engine::GameObject> second(scene.CreateObject("Sound (copy)"));
    second->AddComponent<SoundManager>();
    // The frame gives the destruction time to take effect before the reference is checked.
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), &first);
    EXPECT_TRUE(first.gameObject().IsPersistent());
    EXPECT_EQ(Plays().size(), 1u) << "one service, one tune";
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsEverythingAndOnAgainResumesTheTuneWanted) {
    LoadTable({Entry("BackgroundMusic", 2.0f, true), Entry("BG", 2.0f, true), Entry("Coin", 1.0f)});
    SoundManager& service = StartSoundService();
    service.PlayMusic("BG");
    Frames(60);  // the crossfade is over
    service.PlaySound("Coin", 1.0f);
    service.PlayOneShot("Coin", 1.0f);
    // The level tune, the pooled coin and the one-shot coin; the opening tune has already faded
    // out and released its player.
    ASSERT_EQ(service.PlayingPoolSourcesCount(), 3);

    service.UpdateSound(false);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 0);
    EXPECT_EQ(audio.PlayingCount(), 0u) << "music and one-shots stop too";
    // The default is 1, the opposite of the expected value, so a key that was never written fails
    // the check. The read after switching on uses 0 for the same reason.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SoundStatus, 1), 0);

    audio.ClearCalls();
    service.PlaySound("Coin", 1.0f);
    service.PlaySound("Coin", 0.5f, 1.0f);
    service.PlayOneShot("Coin", 1.0f);
    service.PlayMusic("BackgroundMusic");
    // Each refused request still replaces the wanted tune, so asking for "BG" last is what makes
    // it the one to resume.
    service.PlayMusic("BG");
    EXPECT_TRUE(Plays().empty()) << "every request is refused while sound is off";
    EXPECT_EQ(service.WantedMusic(), "BG") << "but the tune asked for is remembered";

    service.UpdateSound(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SoundStatus, 0), 1);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "BG") << "what the game wants now, not the tune it started with";
    EXPECT_TRUE(Plays()[0].loop);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 1) << "one tune, nothing on top of it";
}

// A change of tune fades one out while the other fades in, never cutting either, and the
// effects playing meanwhile are left alone.
TEST_F(SoundManagerTest, PlayMusicCrossfadesAndLeavesEffectsAlone) {
    LoadTable(
        {Entry("BackgroundMusic", 20.0f, true, 0.4f), Entry("BG", 20.0f, true, 0.5f), Entry("Coin", 5.0f)});
    SoundManager& service = StartSoundService();
    // The fade length is taken from the service, so the test keeps working if the crossfade is
    // tuned, as long as it stays at or above the minimum asserted below.
    const int fadeFrames = static_cast<int>(service.musicCrossfade * 60.0f);
    ASSERT_GE(service.musicCrossfade, SoundManager::kMinCrossfade);
    Frames(fadeFrames + 2);
    // Player 0 got the opening tune. The coin then takes player 1, and since player 0 is busy
    // fading out, the new tune lands on player 2.
    engine::AudioSource& board = *service.audioSourcePool[0];
    service.PlaySound("Coin", 1.0f);
    service.PlayMusic("BG");
    EXPECT_EQ(service.CurrentMusic(), "BG");
    engine::AudioSource& level = *service.audioSourcePool[2];
    ASSERT_EQ(level.clip->Name(), "BG");

    float boardWas = board.volume, levelWas = level.volume;
    int framesBoth = 0;
    // Four frames beyond the computed fade leave room for rounding, so both volumes have settled
    // when the loop ends.
    for (int frame = 0; frame < fadeFrames + 4; ++frame) {
        Frames(1);
        if (board.IsPlaying()) {
            ++framesBoth;
            // Equality is allowed: the volume may hold still for a frame, but it must not rise
            // while the tune is leaving.
            EXPECT_LE(board.volume, boardWas) << "frame " << frame;
            boardWas = board.volume;
        }
        EXPECT_GE(level.volume, levelWas) << "frame " << frame;
        levelWas = level.volume;
    }
    // Counts the frames in which the old tune was still playing, which proves an overlap and not a
    // cut followed by a fade-in.
    EXPECT_GE(framesBoth, static_cast<int>(SoundManager::kMinCrossfade * 60.0f))
        << "at least 0.3 s of overlap";
    EXPECT_FALSE(board.IsPlaying()) << "faded out, then stopped";
    EXPECT_FLOAT_EQ(level.volume, 0.5f);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 2) << "the coin plays on";
    // Plays are recorded in order: opening tune, coin, new tune. Index 1 is therefore the coin,
    // and the last stop must not belong to its voice.
    EXPECT_TRUE(Stops().empty() || Stops().back().voice != Plays()[1].voice);

    audio.ClearCalls();
    service.PlayMusic("BG");
    EXPECT_TRUE(Plays().empty()) << "the tune playing is not started again";
}

// Changing tune twice in a row drops the one already leaving: never three tunes at once.
TEST_F(SoundManagerTest, AtMostTwoTunesSoundEvenWhenChangedMidFade) {
    LoadTable({Entry("BackgroundMusic", 20.0f, true), Entry("BG", 20.0f, true),
               Entry("BGConservatory", 20.0f, true)});
    SoundManager& service = StartSoundService();
    // Ten frames are shorter than the minimum crossfade of 0.3 s, or 18 frames, so each change
    // below arrives while the previous fade is still running.
    Frames(10);
    service.PlayMusic("BG");
    Frames(10);
    service.PlayMusic("BGConservatory");
    // The opening tune is dropped at once, leaving "BG" on its way out and "BGConservatory" on its
    // way in.
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 2);
    Frames(120);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 1);
    EXPECT_EQ(service.CurrentMusic(), "BGConservatory");

    // Turning back to a tune still on its way out brings it up again on its own voice.
    service.PlayMusic("BG");
    // Five frames keep the old tune audible; had its fade finished, returning to it would need a
    // new play call and the check below would fail.
    Frames(5);
    audio.ClearCalls();
    service.PlayMusic("BGConservatory");
    EXPECT_TRUE(Plays().empty());
    Frames(120);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 1);
    EXPECT_EQ(service.CurrentMusic(), "BGConservatory");
}

// A tune comes back where it was left, so a session hears it through instead of its opening
// bars at every level.
TEST_F(SoundManagerTest, ATuneResumesWhereItWasLeft) {
    LoadTable({Entry("BackgroundMusic", 20.0f, true), Entry("BG", 20.0f, true)});
    SoundManager& service = StartSoundService();
    service.PlayMusic("BG");
    Frames(120);  // two seconds of the café's tune
    service.PlayMusic("BackgroundMusic");
    // Five seconds let the fade-out finish, so the next request has to start a new voice from the
    // remembered position.
    Frames(300);
    audio.ClearCalls();
    service.PlayMusic("BG");
    ASSERT_EQ(Plays().size(), 1u);
    // Two seconds, and the crossfade it went on playing through as it faded out.
    const double leftAt = 2.0 + static_cast<double>(service.musicCrossfade);
    // The tolerance of 0.05 s is three frames, enough for the frame on which a fade begins or
    // ends.
    EXPECT_NEAR(Plays()[0].from, leftAt, 0.05) << "it picks up where it faded out";

    // No frame passes between the restart and this stop, so the position kept is still the one
    // computed above.
    service.StopAllSounds();
    audio.ClearCalls();
    // Sound was already on; the call still starts the wanted tune because nothing is playing.
    service.UpdateSound(true);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "BG");
    EXPECT_NEAR(Plays()[0].from, leftAt, 0.05) << "stopping keeps the place too";
}

// A sound heard every few seconds varies: another take each time, its pitch nudged within
// the entry's variation around the caller's, from the service's own numbers — the game's
// generator is not touched, so a seeded run plays the same whether it is heard or not.
TEST_F(SoundManagerTest, RepeatedEffectsVaryWithoutTouchingTheGamesRandomNumbers) {
    LoadTable({R"({"name": "Coin", "volume": 0.7, "pitchVariation": 0.04,
                   "synth": {"notes": [{"frequency": 990, "duration": 0.1}]},
                   "variants": [{"notes": [{"frequency": 1100, "duration": 0.1}]},
                                {"notes": [{"frequency": 1200, "duration": 0.1}]}]})"});
    SoundManager& service = StartSoundService();
    // A copy holding the generator's current state. If the service drew even one number from the
    // scene's generator, the two would give different next values at the end of the test.
    engine::Random before = scene.random();
    audio.ClearCalls();
    for (int i = 0; i < 60; ++i) {
        service.PlaySound("Coin", 1.5f);
        // Ten frames, about 0.17 s, outlast the 0.1 s takes, so each repeat begins after the
        // previous one has ended.
        Frames(10);
    }
    const std::vector<AudioCall> plays = Plays();
    ASSERT_EQ(plays.size(), 60u);
    std::set<std::string> takes;
    std::set<float> pitches;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        takes.insert(plays[i].clip);
        pitches.insert(plays[i].pitch);
        // A variation of 0.04 around the caller's pitch of 1.5 allows 1.44 to 1.56.
        EXPECT_GE(plays[i].pitch, 1.5f * 0.96f);
        EXPECT_LE(plays[i].pitch, 1.5f * 1.04f);
        if (i > 0) {
            EXPECT_NE(plays[i].clip, plays[i - 1].clip) << "play " << i << ": the same take twice";
        }
    }
    // The entry's own synth keeps the plain name, and its variants are numbered from 2. All three
    // have to turn up within the 60 plays.
    EXPECT_EQ(takes, (std::set<std::string>{"Coin", "Coin-2", "Coin-3"}));
    // The bound is below 60 so that a few equal pitches by chance do not fail the test.
    EXPECT_GT(pitches.size(), 50u);
    EXPECT_EQ(scene.random().NextBits(), before.NextBits()) << "the game's generator was not drawn from";
}

// A stinger turns everything else down while it plays and lets it back up afterwards.
TEST_F(SoundManagerTest, AStingerDucksTheMusicAndTheEffectsUnderIt) {
    LoadTable({Entry("BackgroundMusic", 20.0f, true, 0.5f), Entry("ItemCreated", 10.0f, false, 0.8f),
               R"({"name": "LevelWin", "volume": 0.9, "ducking": 0.25,
                   "synth": {"notes": [{"frequency": 660, "duration": 1.0}]}})"});
    SoundManager& service = StartSoundService();
    // Lets the opening fade-in finish, so the music stands at its full 0.5 before ducking begins.
    Frames(60);
    service.PlaySound("ItemCreated", 1.0f);
    engine::AudioSource& music = *service.audioSourcePool[0];
    engine::AudioSource& effect = *service.audioSourcePool[1];
    ASSERT_EQ(effect.clip->Name(), "ItemCreated");
    service.PlaySound("LevelWin", 1.0f);
    engine::AudioSource& stinger = *service.audioSourcePool[2];
    Frames(static_cast<int>(SoundManager::kDuckAttack * 60.0f) + 2);
    // Ducking multiplies each player's own volume: 0.5 × 0.25 = 0.125 for the music and 0.8 × 0.25
    // = 0.2 for the effect.
    EXPECT_FLOAT_EQ(music.volume, 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(effect.volume, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(stinger.volume, 0.9f) << "the stinger itself is not ducked";
    Frames(60);  // the stinger is over
    EXPECT_FALSE(stinger.IsPlaying());
    // The release starts only when the stinger has ended, so it gets its own wait; the 10 s effect
    // is still playing and can be checked at full volume.
    Frames(static_cast<int>(SoundManager::kDuckRelease * 60.0f) + 2);
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    EXPECT_FLOAT_EQ(effect.volume, 0.8f);
}

TEST_F(SoundManagerTest, TenOverlappingSoundsGrowThePoolByTwoAndFreePlayersAreReusedFirst) {
    LoadTable({Entry("Long", 1.0f), Entry("Short", 0.1f), Entry("Mid", 0.5f)});
    SoundManager& service = StartSoundService();
    ASSERT_EQ(service.audioSourcePool.size(), 8u);
    // The table has no "BackgroundMusic", so no tune holds a player. Seven long and three short
    // sounds need ten players; eight exist and two are added.
    for (int i = 0; i < 7; ++i) service.PlaySound("Long", 1.0f);
    for (int i = 0; i < 3; ++i) service.PlaySound("Short", 1.0f);
    EXPECT_EQ(service.audioSourcePool.size(), 10u);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 10);

    Frames(12);  // the short ones, on players 7, 8 and 9, are over
    ASSERT_EQ(service.PlayingPoolSourcesCount(), 7);
    service.PlaySound("Mid", 1.0f);
    service.PlaySound("Mid", 1.0f);
    EXPECT_EQ(service.audioSourcePool.size(), 10u) << "the pool grows only when every player is busy";
    // Players 0 to 6 are still busy, so the search from the front finds 7 and then 8, leaving 9
    // idle.
    EXPECT_EQ(service.audioSourcePool[7]->clip->Name(), "Mid");
    EXPECT_EQ(service.audioSourcePool[8]->clip->Name(), "Mid");
    EXPECT_FALSE(service.audioSourcePool[9]->IsPlaying());

    // With the 12 frames before, 72 have passed, more than the 60 the long sounds need.
    Frames(60);  // everything is over; the pool never shrinks
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 0);
    EXPECT_EQ(service.audioSourcePool.size(), 10u);
    EXPECT_EQ(&service.GetAvailableAudioSource(), service.audioSourcePool[0].Get());
}

TEST_F(SoundManagerTest, PlaySoundSetsThePlayerFromTheEntry) {
    LoadTable({Entry("Coin", 1.0f, false, 0.7f), Entry("BG", 2.0f, true, 0.35f)});
    scene.System<engine::AudioSystem>().AddGroup("SFX");
    SoundManager& service = StartSoundService("SFX");
    const struct Case {
        // The call is wrapped so that it runs inside the loop, after the recording has been
        // cleared.
        std::function<void()> play;
        const char* clip;
        float volume, pitch;
        bool loop;
    } cases[] = {
        {[&] { service.PlaySound("Coin", 1.0f); }, "Coin", 0.7f, 1.0f, false},
        {[&] { service.PlaySound("Coin", 1.5f); }, "Coin", 0.7f, 1.5f, false},
        {[&] { service.PlaySound("Coin", 0.3f, 0.8f); }, "Coin", 0.3f, 0.8f, false},
        {[&] { service.PlaySound("BG", 1.0f); }, "BG", 0.35f, 1.0f, true},
    };
    for (const Case& c : cases) {
        audio.ClearCalls();
        c.play();
        ASSERT_EQ(Plays().size(), 1u) << c.clip;
        const AudioCall play = Plays()[0];
        EXPECT_EQ(play.clip, c.clip);
        EXPECT_FLOAT_EQ(play.volume, c.volume) << c.clip;
        EXPECT_FLOAT_EQ(play.pitch, c.pitch) << c.clip;
        EXPECT_EQ(play.loop, c.loop) << c.clip;
        // Frees the player before the next case and ends the looping "BG", which would not stop by
        // itself.
        service.StopAllSounds();
    }
}

TEST_F(SoundManagerTest, PlayOneShotIsRefusedWhileMoreThanFourPlayersAreBusy) {
    LoadTable({Entry("Long", 1.0f), Entry("Coin", 0.5f, false, 0.5f)});
    SoundManager& service = StartSoundService();
    // No tune starts with this table, so exactly four players are busy.
    for (int i = 0; i < 4; ++i) service.PlaySound("Long", 1.0f);
    audio.ClearCalls();

    service.PlayOneShot("Coin", 1.2f);
    ASSERT_EQ(Plays().size(), 1u) << "four busy players still leave room";
    EXPECT_EQ(Plays()[0].clip, "Coin");
    // The entry's volume is applied twice, on the player and as the one-shot's scale: 0.5 × 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.25f) << "the entry's volume, scaled by itself";
    EXPECT_FLOAT_EQ(Plays()[0].pitch, 1.2f);
    EXPECT_FALSE(Plays()[0].loop);
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 5);

    // The first one-shot now counts as the fifth busy player, which takes the pool over the limit
    // of four.
    service.PlayOneShot("Coin", 1.0f);
    EXPECT_EQ(Plays().size(), 1u) << "five busy players refuse a one-shot";
    service.PlaySound("Coin", 1.0f);
    EXPECT_EQ(Plays().size(), 2u) << "ordinary sounds are not limited";
}

TEST_F(SoundManagerTest, AnUnknownNameIsIgnoredWithoutAWord) {
    LoadTable({Entry("BackgroundMusic", 2.0f, true)});
    SoundManager& service = StartSoundService();
    audio.ClearCalls();
    testing_support::ExpectedLog log;
    service.PlaySound("Applause", 1.0f);
    service.PlaySound("Applause", 0.5f, 1.0f);
    service.PlayOneShot("Applause", 1.0f);
    service.PlayMusic("Applause");
    // Looks at calls of every kind, not just plays, so a stop or a fade started for an unknown
    // tune would show up too.
    EXPECT_TRUE(audio.Calls().empty()) << "nothing played and the music was not stopped";
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(service.PlayingPoolSourcesCount(), 1);
}

TEST_F(SoundManagerTest, WithoutAnAudioTableTheErrorIsLoggedAndEveryPlayIsIgnored) {
    LoadContent({});
    // Created before the service, since the error is logged while the service starts.
    testing_support::ExpectedLog log;
    SoundManager& service = StartSoundService();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Something is wrong. Can't find the object - GameAssets.Scripts.MusicPlayer. "
                             "Make sure it's on the Resources folder."));
    // Only the five general players remain, as there are no entries to add one for.
    EXPECT_EQ(service.audioSourcePool.size(), 5u);
    EXPECT_TRUE(service.gameAudios.empty());
    service.PlaySound("Coin", 1.0f);
    service.PlayOneShot("Coin", 1.0f);
    service.PlayMusic("BackgroundMusic");
    service.UpdateSound(true);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(SoundManagerTest, SoundAndMusicSwitchesShareOneKey) {
    // No service is started in this test: the switches are static and work on the saved value
    // alone.
    EXPECT_TRUE(SoundManager::SoundEnabled()) << "on by default";
    EXPECT_TRUE(SoundManager::MusicEnabled());
    const struct Case {
        std::function<void()> set;
        int stored;
    } cases[] = {
        {[] { SoundManager::SetMusicEnabled(false); }, 0},
        {[] { SoundManager::SetSoundEnabled(true); }, 1},
        {[] { SoundManager::SetSoundEnabled(false); }, 0},
        {[] { SoundManager::SetMusicEnabled(true); }, 1},
    };
    for (const Case& c : cases) {
        c.set();
        // The default of -1 matches neither state, so a switch that failed to write its value
        // cannot pass.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKeys::SoundStatus, -1), c.stored);
        EXPECT_EQ(SoundManager::SoundEnabled(), c.stored == 1);
        EXPECT_EQ(SoundManager::MusicEnabled(), c.stored == 1);
    }
    engine::PlayerPrefs::SetInt(SaveKeys::SoundStatus, 2);
    EXPECT_FALSE(SoundManager::SoundEnabled()) << "only 1 means on";
}

}  // namespace
}  // namespace Brimvale
