// The arrival saves' cache: each level's key covers what the levels before it read and nothing
// after, an entry comes back as it was kept and only under its own key, model and seed, a
// damaged entry is reported and played again, and old builds' folders are cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "tests/common/ExecutableRun.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TempStore.h"
#include "tools/lab/ArrivalCache.h"
#include "tools/lab/ArrivalKeys.h"

namespace Brimvale {
namespace {

// Key i is built from the shared value and the files of levels 0 to i-1. Key 0 therefore depends
// on the shared value alone, and four files give five keys.
TEST(ArrivalKeys, ALevelsKeyFollowsTheLevelsBeforeItAndNothingAfter) {
    const std::vector<std::uint64_t> files{11, 22, 33, 44};
    const std::vector<std::uint64_t> keys = ChainArrivalKeys(7, files);
    ASSERT_EQ(keys.size(), 5u) << "one per level, and one for the level after the last";
    EXPECT_EQ(std::set<std::uint64_t>(keys.begin(), keys.end()).size(), keys.size());

    std::vector<std::uint64_t> third = files;
    third[2] = 99;  // the third level's template changed
    const std::vector<std::uint64_t> changed = ChainArrivalKeys(7, third);
    // Comparing two booleans checks both directions: with file 2 changed, keys 0 to 2 must stay
    // equal and keys 3 and 4 must differ. Key 2 stays because its save is reached before that
    // level is played.
    for (std::size_t level = 0; level < keys.size(); ++level)
        EXPECT_EQ(changed[level] == keys[level], level <= 2) << "level index " << level;
    // The shared value starts the chain, so changing it from 7 to 8 moves every key, the first
    // included.
    const std::vector<std::uint64_t> shared = ChainArrivalKeys(8, files);
    for (std::size_t level = 0; level < keys.size(); ++level) EXPECT_NE(shared[level], keys[level]);
}

// The real content copied, one level's target edited: only the saves of the levels after it move.
TEST(ArrivalKeys, EditingALevelFileMovesTheKeysOfTheLevelsAfterIt) {
    const auto dir = testing_support::FreshTempDir("arrival-keys");
    // Works on a copy, so the edits below never touch the source tree's content.
    std::filesystem::copy(BRIMVALE_SOURCE_DIR "/content", dir, std::filesystem::copy_options::recursive);
    testing_support::GameWorld world;
    const std::vector<std::uint64_t> before = ArrivalKeys(dir, world.content(), 6, 1);

    const std::filesystem::path third = dir / "levels" / "level_03.json";
    std::ifstream in(third);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is closed before the same path is opened for writing. The temporary ofstream then
    // closes at the end of its statement, so the new text is on disk when ArrivalKeys reads it.
    in.close();
    // If the pattern matched nothing the text would stay the same, and the loop below would fail
    // from level 4 on, where it expects moved keys.
    text = std::regex_replace(text, std::regex(R"("goldTarget": \d+)"), R"("goldTarget": 1)");
    std::ofstream(third) << text;
    const std::vector<std::uint64_t> edited = ArrivalKeys(dir, world.content(), 6, 1);
    ASSERT_EQ(edited.size(), 6u);
    for (std::size_t level = 0; level < edited.size(); ++level)
        EXPECT_EQ(edited[level] == before[level], level <= 2) << "level " << level + 1;

    // A file outside the level folder counts as shared content: even one that no level file was
    // edited to name moves all six keys, level 1's included.
    std::ofstream(dir / "recipes" / "extra.json") << "{}";
    const std::vector<std::uint64_t> shared = ArrivalKeys(dir, world.content(), 6, 1);
    for (std::size_t level = 0; level < shared.size(); ++level) EXPECT_NE(shared[level], edited[level]);
    // Compared with `shared`, taken from the same files, so the build argument (2 instead of 1) is
    // the one difference.
    const std::vector<std::uint64_t> rebuilt = ArrivalKeys(dir, world.content(), 6, 2);
    EXPECT_NE(rebuilt[1], shared[1]) << "another build plays another game";
}

// Makes an arrival from a throwaway store. The store is gone when this returns, so the snapshot
// must hold its own values.
Arrival Saved(int level, float gold, bool carried) {
    testing_support::TempStore save;
    save.store().SetInt("LevelSave", level);
    save.store().SetFloat("MoneySave", gold);
    return {SaveSnapshot::Capture(save.store()), carried};
}

TEST(ArrivalCache, AnEntryComesBackAsKeptAndOnlyUnderItsOwnKeyModelAndSeed) {
    const auto dir = testing_support::FreshTempDir("arrival-cache");
    // The keys are indexed by 0-based level, so level index 2 is filed under key 3.
    const ArrivalCache cache(dir, 0xabc, {1, 2, 3});
    const Arrival kept = Saved(2, 512.25f, true);
    cache.Keep(2, "casual", 17, kept);
    const std::optional<Arrival> found = cache.Find(2, "casual", 17);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->save, kept.save);
    EXPECT_TRUE(found->carried);
    // The path is the build as 16 hex digits, then the 1-based level number with its key, then
    // model and seed. Level index 2 becomes level-03, and a change to any of these parts leads to
    // another file.
    EXPECT_EQ(cache.PathOf(2, "casual", 17),
              dir / "0000000000000abc" / "level-03-0000000000000003" / "casual-17.json");

    EXPECT_FALSE(cache.Find(2, "skilled", 17));
    EXPECT_FALSE(cache.Find(2, "casual", 18));
    EXPECT_FALSE(cache.Find(1, "casual", 17));
    // The first two keys still match, but the entry is looked up by the key at its own index,
    // which is now 4.
    EXPECT_FALSE(ArrivalCache(dir, 0xabc, {1, 2, 4}).Find(2, "casual", 17)) << "level 3's key moved";
    EXPECT_FALSE(ArrivalCache(dir, 0xabd, {1, 2, 3}).Find(2, "casual", 17)) << "another build";
    // Three keys cover indices 0 to 2; index 3 must come back empty, not read beyond them.
    EXPECT_FALSE(cache.Find(3, "casual", 17)) << "past the keys";
    // Nothing was kept for index 0, yet it is found, with an empty save: a new save needs no
    // entry.
    const std::optional<Arrival> first = cache.Find(0, "casual", 17);
    ASSERT_TRUE(first) << "level 1 is always played from a new save";
    EXPECT_TRUE(first->save.Empty());
}

TEST(ArrivalCache, ADamagedEntryIsReportedAndCountsAsMissing) {
    const auto dir = testing_support::FreshTempDir("arrival-cache-damaged");
    const ArrivalCache cache(dir, 1, {1, 2});
    cache.Keep(1, "skilled", 3, Saved(1, 200.0f, false));
    // This is well-formed JSON whose MoneySave is an array, so the entry must be turned down for
    // its content and not for its syntax.
    std::ofstream(cache.PathOf(1, "skilled", 3)) << R"({"carried": false, "save": {"MoneySave": [1]}})";
    // Set up before Find so that it takes in the errors Find logs.
    testing_support::ExpectedLog log;
    EXPECT_FALSE(cache.Find(1, "skilled", 3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "skilled-3.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "played again"));
    // Keep must replace a file that already exists, or one damaged entry would cost a replay on
    // each run.
    cache.Keep(1, "skilled", 3, Saved(1, 200.0f, false));
    EXPECT_TRUE(cache.Find(1, "skilled", 3)) << "kept again over the damaged one";
}

// Emscripten's libc++ sets a folder's time centuries off, and the web build has no lab to prune.
#ifndef __EMSCRIPTEN__
TEST(ArrivalCache, PruningRemovesOnlyOtherBuildsUnusedForADayBeyondTheThreeUsedLast) {
    const auto dir = testing_support::FreshTempDir("arrival-cache-prune");
    const auto now = std::filesystem::file_time_type::clock::now();
    // By last use the order is this build, fresh (1 h), old-1 (30 h), old-2 (40 h), old-3 (50 h).
    // The first three stay, so old-1 survives although it is over a day old, and the last two go.
    const std::vector<std::pair<const char*, std::chrono::hours>> builds{{"old-1", std::chrono::hours(30)},
                                                                         {"old-2", std::chrono::hours(40)},
                                                                         {"old-3", std::chrono::hours(50)},
                                                                         {"fresh", std::chrono::hours(1)}};
    for (const auto& [name, age] : builds) {
        // The subfolder is created before the time is set, because adding an entry to a folder
        // renews its modification time.
        std::filesystem::create_directories(dir / name / "level-02-x");
        std::filesystem::last_write_time(dir / name, now - age);
    }
    const ArrivalCache cache(dir, 5, {1, 2});
    cache.Prune();
    // Nothing was kept under this build, yet its folder must be there after pruning.
    EXPECT_TRUE(std::filesystem::exists(cache.BuildFolder()));
    EXPECT_TRUE(std::filesystem::exists(dir / "fresh")) << "used within the day";
    EXPECT_TRUE(std::filesystem::exists(dir / "old-1"))
        << "one of the three used last, with this one and fresh";
    EXPECT_FALSE(std::filesystem::exists(dir / "old-2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "old-3"));
}
#endif

}  // namespace
}  // namespace Brimvale
