// What the level flow sounds like, played through the real game scene and content: the
// board's calm tune, the stage's tune from Start, stingers that end a level without a cut,
// the clock's last seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelSoundtrack.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/services/SoundManager.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

struct Soundtrack : ::testing::Test {
    testing_support::GameWorld world;

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }
    SoundManager& Sound() { return *SoundManager::Instance(); }
    // The cast is to a reference, so a world running on another backend throws std::bad_cast here
    // instead of handing back a null.
    engine::RecordingAudioBackend& Audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(
            world.scene().System<engine::AudioSystem>().Backend());
    }
    // The saved level number of the campaign's first level with the board on the stage.
    int FirstBoardLevelOf(int stage) {
        // Reads the content's template and not a live scene, because Start needs the level number
        // before it builds the scene.
        const engine::GameObject* game = world.content().Template(kGameSceneTemplate);
        const LevelManager* manager = game ? game->GetComponentInChildren<LevelManager>(true) : nullptr;
        if (!manager) throw std::logic_error("the game scene has no LevelManager");
        for (std::size_t i = 0; i < manager->levels.size(); ++i) {
            const LevelOptions& options = manager->levels[i]->levelOptions;
            // The first match in campaign order wins, and its index is the number that
            // SaveLoadManager stores. Finding none throws, so changed content fails with a reason
            // and not with a wrong level.
            if (!options.skipUpgradePart && options.stageIndex == stage) return static_cast<int>(i);
        }
        throw std::logic_error("no board level on stage " + std::to_string(stage));
    }
    // The level and the seen marks are saved before the scene is built. Half a second later the
    // level still waits on its board, which PressStart relies on.
    void Start(int savedLevel) {
        testing_support::MarkTutorialsSeen();
        testing_support::MarkFirstBoardDone();
        SaveLoadManager::SetLevel(savedLevel);
        world.BuildGameScene();
        world.Seconds(0.5f);
    }
    void PressStart() {
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::UpgradeSelectPhase);
        Manager().SkipUpgradeSelectedPhase();
        // Skipping the board does not start play at once; the level needs this time to reach
        // LevelPlaying.
        world.Seconds(1.2f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    }
    std::size_t Count(const std::string& sound) {
        const auto played = world.PlayedSounds();
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), sound));
    }
};

TEST_F(Soundtrack, TheBoardHasTheCalmTuneAndStartBringsTheStagesTuneWithTheJingle) {
    Start(FirstBoardLevelOf(0));
    EXPECT_EQ(Sound().CurrentMusic(), "BackgroundMusic");
    PressStart();
    EXPECT_EQ(Count("LevelStart"), 1u);
    EXPECT_EQ(Sound().CurrentMusic(), "BG");
    // CurrentMusic names one tune only, so the pool is searched for a player still sounding the
    // old one. Players without a clip are passed over.
    for (const auto& player : Sound().audioSourcePool)
        if (player->clip && player->clip->Name() == "BackgroundMusic") {
            EXPECT_FALSE(player->IsPlaying())
                << "the board's tune has faded out over the flight: one tune plays";
        }
}

TEST_F(Soundtrack, EachStagePlaysItsOwnTune) {
    Start(FirstBoardLevelOf(1));
    // Makes sure the level really is on the second stage before its tune is judged.
    ASSERT_EQ(Manager().CurrentLevelStageIndex(), 1);
    PressStart();
    EXPECT_EQ(Sound().CurrentMusic(), "BGConservatory");
}

// A won level's tune is not cut under the stinger: it ducks and fades out while the calm
// tune fades in, so the end of a level is neither a cut nor a silence.
TEST_F(Soundtrack, AWinPlaysTheStingerOverACrossfadeToTheCalmTune) {
    Start(FirstBoardLevelOf(0));
    PressStart();
    world.Seconds(2.0f);
    // Taken on the audio clock just before the win, so that the stops recorded later can be
    // measured against it.
    const double wonAt = Audio().Now();
    // Earning exactly the target is enough to win, and the level ends within the call.
    Current().GoldEarnedFromTip(Current().levelOptions.goldTarget);
    ASSERT_TRUE(Current().IsEndGameShowed);
    // No frame has run since the win, so the calm tune was started by the win itself, as the last
    // sound after the stinger.
    EXPECT_EQ(world.PlayedSounds().back(), "BackgroundMusic");
    EXPECT_EQ(Count("LevelWin"), 1u);
    EXPECT_EQ(Sound().CurrentMusic(), "BackgroundMusic");
    world.Seconds(3.5f);
    for (const engine::AudioCall& stop : Audio().CallsOf(engine::AudioCall::Kind::Stop))
        if (stop.time >= wonAt) {
            EXPECT_GE(stop.time - wonAt, static_cast<double>(SoundManager::kMinCrossfade))
                << "a sound cut at the win";
        }
    EXPECT_EQ(Sound().CurrentMusic(), "BackgroundMusic") << "the completed panel keeps the calm tune";
}

// A run of quick payments climbs the major scale, a fifth at most, and each payment that
// lifts the multiplier adds the combo's chime at the same step.
TEST_F(Soundtrack, TheCoinClimbsWithTheComboAndEachNewMultiplierChimes) {
    Start(FirstBoardLevelOf(0));
    PressStart();
    // Out of reach, so that six payments of 1 cannot win the level and bring in its ending sounds.
    Current().levelOptions.goldTarget = 100000.0f;
    // Forgets what the board and the start played, which leaves only the calls made by the
    // payments.
    Audio().ClearCalls();
    // No frame runs between the payments, so no time passes in which the combo could lapse.
    for (int i = 0; i < 6; ++i) Current().GoldEarnedFromCustomer(1.0f, nullptr);
    std::vector<float> coins, chimes;
    for (const engine::AudioCall& play : Audio().CallsOf(engine::AudioCall::Kind::Play)) {
        if (play.clip.starts_with("Coin")) coins.push_back(play.pitch);
        if (play.clip == "ComboStep") chimes.push_back(play.pitch);
    }
    // Pitch ratio of equal-tempered semitones: 0 gives 1, 7 gives about 1.498 and 12 would give 2.
    const auto step = [](int semitones) { return std::exp2(static_cast<float>(semitones) / 12.0f); };
    // Semitones of the first five notes of a major scale; the sixth payment stays on the fifth.
    const int climb[] = {0, 2, 4, 5, 7, 7};
    ASSERT_EQ(coins.size(), 6u);
    // The tolerance is 1.3 percent of the pitch, about 0.019 at the fifth. A semitone is nearly 6
    // percent, so a wrong step cannot pass as the nudge.
    for (std::size_t i = 0; i < coins.size(); ++i)
        EXPECT_NEAR(coins[i], step(climb[i]), 0.013f * step(climb[i]))
            << "payment " << i << ", the coin's own nudge aside";
    // The first multiplier holds from the first payment and is no lift. Chime 0 therefore belongs
    // to payment 1 and sounds two semitones up, which is why the climb is read at i + 1.
    const std::size_t multipliers = Current().GetLevelComboMechanic().comboMultipliers.size();
    ASSERT_EQ(chimes.size(), multipliers - 1) << "one chime for each multiplier after the first";
    for (std::size_t i = 0; i < chimes.size(); ++i) EXPECT_FLOAT_EQ(chimes[i], step(climb[i + 1]));
}

TEST_F(Soundtrack, TheLastTenSecondsTickThenALossStingerAndExtraTimeBringsTheTuneBack) {
    Start(FirstBoardLevelOf(0));
    PressStart();
    // Keeps the level from being won, so that it can only end by the clock.
    Current().levelOptions.goldTarget = 100000.0f;
    // Starting at 12 seconds and running 12.5 passes through the whole countdown and the time-out,
    // with two silent seconds first.
    Current()._remainTime = 12.0f;
    Audio().ClearCalls();
    world.Seconds(12.5f);
    std::vector<float> ticks;
    for (const engine::AudioCall& play : Audio().CallsOf(engine::AudioCall::Kind::Play))
        if (play.clip == "ClockTick") ticks.push_back(play.pitch);
    ASSERT_EQ(ticks.size(), 10u) << "one tick for each of the last ten seconds";
    // Ticks 0 to 6 are seconds 10 to 4 at plain pitch; ticks 7 to 9 are seconds 3, 2 and 1 at the
    // final pitch.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_FLOAT_EQ(ticks[i], i < 7 ? 1.0f : LevelSoundtrack::kFinalTickPitch) << "second " << 10 - i;
    EXPECT_EQ(Count("LevelLose"), 1u);
    EXPECT_EQ(Sound().CurrentMusic(), "BackgroundMusic");

    // The tune is checked with no frame in between, so the switch back has to happen inside this
    // call.
    Manager().AddExtraTimeState();
    EXPECT_EQ(Sound().CurrentMusic(), "BG") << "the extra minute plays on to the stage's tune";
}

}  // namespace
}  // namespace Brimvale
