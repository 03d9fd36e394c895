// Real progression: a level is played from the save the play of the level before it ended
// with, the cache hands that save to a later run without replaying what came before, and a
// player who cannot pass a level retries as it would, then is carried past it.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/boot/GameContent.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "tests/common/ExecutableRun.h"
#include "tests/common/GameWorld.h"
#include "tools/lab/ArrivalKeys.h"
#include "tools/lab/Progression.h"

namespace Brimvale {
namespace {

// The floats are compared exactly, because the same seed from the same save must replay the same
// play. EXPECT rather than ASSERT lets one failure list every field that differs. The target and
// the clock are left out.
void ExpectSameOutcome(const LabOutcome& a, const LabOutcome& b) {
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.wonAfterExtra, b.wonAfterExtra);
    EXPECT_EQ(a.extraTimeBought, b.extraTimeBought);
    EXPECT_EQ(a.timeLeft, b.timeLeft);
    EXPECT_EQ(a.earned, b.earned);
    EXPECT_EQ(a.boardSpent, b.boardSpent);
    EXPECT_EQ(a.startGold, b.startGold);
    EXPECT_EQ(a.attempts, b.attempts);
    EXPECT_EQ(a.passed, b.passed);
}

// A cold run plays three levels, each handover is then checked by replaying the level before it,
// and a warm run of the last level alone must give the same result from the cache.
TEST(Progression, ALevelIsPlayedFromTheSaveTheLevelBeforeItEndedWithAndTheCacheHandsItOn) {
    testing_support::GameWorld world;
    const auto dir = testing_support::FreshTempDir("progression");
    const ArrivalCache cache(dir / "cache", 1,
                             ArrivalKeys(BRIMVALE_SOURCE_DIR "/content", world.content(), 4, 1));
    const PlayerModel skilled = PlayerModel::Skilled();
    // Seed 3, level indexes 0 to 2 with both ends included, hence three entries.
    const std::vector<ProgressionLevel> cold =
        PlayProgression(world.content(), skilled, 3, 0, 2, cache, dir / "save");
    ASSERT_EQ(cold.size(), 3u);
    EXPECT_TRUE(cold[0].arrival.save.Empty()) << "level 1 starts from a new save";
    for (std::size_t i = 1; i < cold.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const ProgressionLevel& before = cold[i - 1];
        // The level before is played again by itself, from its own arrival save and with its own
        // seed. For i = 1 that is index 0 from the empty save, and the save it ends with must
        // equal the one level 2 began with.
        const LevelPlayed again =
            PlayLevel(world.content(), before.levelIndex, skilled, LevelSeed(3, before.levelIndex),
                      before.arrival.save, PlayUntil::NextLevel, dir / "save");
        ASSERT_TRUE(again.next);
        EXPECT_EQ(cold[i].arrival.save, *again.next) << cold[i].arrival.save.ToJson();
        // The saved level counts from zero: the arrival at level 2 holds 1.
        EXPECT_EQ(cold[i].arrival.save.Int(SaveKeys::Level), static_cast<int>(i));
        EXPECT_EQ(cold[i].arrival.save.Float(SaveKeys::Money), cold[i].outcome.startGold);
        EXPECT_TRUE(cold[i].arrival.save.String(SaveKeys::PlacedPowerUps)) << "the board the player bought";
        EXPECT_FALSE(cold[i].arrival.carried);
    }
    EXPECT_GT(cold[2].outcome.startGold, cold[1].outcome.startGold) << "the gold of a won level 2 came along";

    // Level 2's saved arrival removed: a run of level 3 alone must not need it, nor make it.
    const auto secondArrival = cache.PathOf(1, "skilled", 3);
    // Asserted before the removal, so that finding no file at the end proves it was not written
    // again, and not that the path was wrong.
    ASSERT_TRUE(std::filesystem::exists(secondArrival));
    std::filesystem::remove(secondArrival);
    const std::vector<ProgressionLevel> warm =
        PlayProgression(world.content(), skilled, 3, 2, 2, cache, dir / "save");
    ASSERT_EQ(warm.size(), 1u);
    EXPECT_EQ(warm[0].arrival.save, cold[2].arrival.save);
    ExpectSameOutcome(warm[0].outcome, cold[2].outcome);
    EXPECT_FALSE(std::filesystem::exists(secondArrival)) << "levels 1 and 2 were played again";
}

TEST(Progression, APlayerWhoCannotPassALevelRetriesThenIsCarriedPastIt) {
    // The clock is shortened in the level template itself, so this world is built with OwnContent,
    // unlike the one above.
    testing_support::GameWorld world(testing_support::GameWorld::OwnContent{});
    const auto dir = testing_support::FreshTempDir("progression-carried");
    const ArrivalCache cache(dir / "cache", 1,
                             ArrivalKeys(BRIMVALE_SOURCE_DIR "/content", world.content(), 4, 1));
    // This has to outlive PlayProgression, as the real target returns when it goes out of scope.
    // Index 1 is level 2; level 3 keeps its own target.
    const TargetOutOfReach unwinnable(world.content(), 1);
    // A short clock: the retries are what is tested, not the level.
    world.content()
        .Template(kGameSceneTemplate)
        ->GetComponentInChildren<LevelManager>(true)
        ->levels.at(1)
        ->levelOptions.levelTime = 10.0f;
    const std::vector<ProgressionLevel> levels =
        PlayProgression(world.content(), PlayerModel::Skilled(), 5, 1, 2, cache, dir / "save");
    ASSERT_EQ(levels.size(), 2u);
    const LabOutcome& stuck = levels[0].outcome;
    EXPECT_FALSE(stuck.won);
    EXPECT_EQ(stuck.extraTimeBought, 1) << "the first attempt bought the extra minute";
    EXPECT_FALSE(stuck.wonAfterExtra);
    // Every allowed attempt is used up before the player is carried on.
    EXPECT_EQ(stuck.attempts, kMaxAttempts);
    EXPECT_FALSE(stuck.passed);
    // The carried flag sits on the arrival at the level after the one that was failed, not on the
    // failed level.
    const ProgressionLevel& after = levels[1];
    EXPECT_TRUE(after.arrival.carried);
    // Counted from zero, 2 is level 3.
    EXPECT_EQ(after.arrival.save.Int(SaveKeys::Level), 2) << "carried past level 2";
    EXPECT_TRUE(after.outcome.passed);
    EXPECT_EQ(after.outcome.attempts, 1);
}

}  // namespace
}  // namespace Brimvale
