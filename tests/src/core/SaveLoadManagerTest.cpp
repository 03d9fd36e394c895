/*
 * Reads and writes money and level through SaveLoadManager over a temporary store, often planting
 * raw values in the store first. Money that cannot be a balance reads as the caller's default,
 * while a level that cannot be trusted reads as a recovered number with a flag. Writes are guarded
 * too: a value the reader would refuse is logged as an error and the old one stays. The log
 * capture is created after the planting, so its counts cover what follows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "src/core/SaveLoadManager.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/TempStore.h"

namespace Brimvale {
namespace {

TEST(SaveLoadManager, FreshSaveDefaults) {
    testing_support::TempStore save;
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level1");
    // The argument is what an absent balance reads as, and it is returned without being stored.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(42.0f), 42.0f);
    EXPECT_FALSE(save.store().HasKey("MoneySave")) << "reading never writes";
    SaveLoadManager::TrySetStartMoney(100.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 100.0f);
    SaveLoadManager::TrySetStartMoney(5.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 100.0f) << "only seeds an absent balance";
}

TEST(SaveLoadManager, IncreasesAreUnclampedAndStartFromOneHundred) {
    testing_support::TempStore save;
    SaveLoadManager::IncreaseMoney(25.5f);
    // With nothing saved the sum starts from 100: 100 + 25.5 = 125.5, and the simple form cuts
    // that to 125.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 125.5f);
    EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 125);
    SaveLoadManager::SetMoney(100.0f);
    SaveLoadManager::IncreaseMoney(-100.0f);
    // The saved 0 is a real balance, so the default of 5 is not used.
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(5.0f), 0.0f);
    SaveLoadManager::IncreaseMoney(0.75f);
    EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 0) << "truncated toward zero";
}

TEST(SaveLoadManager, LevelNumberIsNeverWrapped) {
    testing_support::TempStore save;
    SaveLoadManager::SetLevel(7);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 7);
    // The label is the saved number plus one, so 7 gives "Level8".
    EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level8");
    EXPECT_EQ(SaveLoadManager::SaveFiles().at(SaveLoadType::Level), "LevelSave");
}

// Values a hand edit, another program or a damaged save can leave: each reads as the default with a
// warning naming it, so no label, score or level number is built from it, and the next write
// replaces it with real progress.
TEST(SaveLoadManager, SavedValuesThatCannotBeProgressReadAsTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    // The edges matter most: -0.25 would truncate to a harmless 0 but is still refused as
    // negative, and 2147483648 is one more than INT_MAX.
    for (const float hostile : {std::nanf(""), inf, -inf, -1e30f, -1.0f, -0.25f, 2147483648.0f, 3e9f}) {
        SCOPED_TRACE(hostile);
        testing_support::TempStore save;
        save.store().SetFloat("MoneySave", hostile);
        testing_support::ExpectedLog log;
        EXPECT_EQ(SaveLoadManager::GetMoney(100.0f), 100.0f);
        EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 100);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'MoneySave'"));
        SaveLoadManager::IncreaseMoney(50.0f);
        // The increase starts from the default, not from the bad value: 100 + 50 = 150. Reading
        // with a default of 0 proves that the sum was really stored.
        EXPECT_EQ(SaveLoadManager::GetMoney(0.0f), 150.0f);
    }
    {
        testing_support::TempStore save;
        save.store().SetFloat("MoneySave", 20.0f);
        testing_support::ExpectedLog log;
        // 20 - 20.5 would be -0.5, so the write is refused and the 20 stays; it is not clamped to
        // 0.
        SaveLoadManager::IncreaseMoney(-20.5f);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "a balance below zero is never written";
        EXPECT_EQ(SaveLoadManager::GetMoney(0.0f), 20.0f);
    }
    // Level 0 would reset the gold and the board, so a level number the save does not give is
    // recovered as the level after the first, flagged so.
    const std::vector<std::pair<const char*, std::function<void(engine::PersistentStore&)>>> levels = {
        {"-1", [](engine::PersistentStore& s) { s.SetInt("LevelSave", -1); }},
        {"-4", [](engine::PersistentStore& s) { s.SetInt("LevelSave", -4); }},
        {"INT_MIN", [](engine::PersistentStore& s) { s.SetInt("LevelSave", INT_MIN); }},
        {"INT_MAX", [](engine::PersistentStore& s) { s.SetInt("LevelSave", INT_MAX); }},
        {"1.5", [](engine::PersistentStore& s) { s.SetFloat("LevelSave", 1.5f); }},
        {"text", [](engine::PersistentStore& s) { s.SetString("LevelSave", "3"); }},
        {"missing beside a board with a piece",
         [](engine::PersistentStore& s) {
             // There is no level number here, but a placed piece shows that the save is not new,
             // so level 0 would be the wrong answer.
             s.SetString("PlacedPowerUps", R"({"PowerUpSaves":[{"powerUpId":0,"level":1,"slotIndex":0}]})");
         }},
    };
    for (const auto& [name, damage] : levels) {
        SCOPED_TRACE(name);
        testing_support::TempStore save;
        damage(save.store());
        testing_support::ExpectedLog log;
        // The recovered number is 1, which is why the label below reads "Level2".
        EXPECT_EQ(SaveLoadManager::ReadLevel().number, SaveLoadManager::kRecoveredLevel);
        EXPECT_TRUE(SaveLoadManager::ReadLevel().recovered);
        EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level2");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'LevelSave'"));
        const bool wrongType = std::string(name) == "text" || std::string(name) == "1.5";
        // Several reads are made above, but the manager warns once. The values "3" and 1.5 have
        // the wrong type for a whole number, so the store adds its own warning and the count is 2.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), wrongType ? 2 : 1)
            << "said once (the store names a value that is no whole number too)";
    }
    testing_support::TempStore fresh;
    EXPECT_FALSE(SaveLoadManager::ReadLevel().recovered) << "a new save is at the first level";
    // The first level's win writes its (empty) board before the next level number.
    fresh.store().SetString("PlacedPowerUps", R"({"PowerUpSaves":[]})");
    // An empty board is no sign of progress, so a missing level beside it still means the first
    // level.
    EXPECT_EQ(SaveLoadManager::ReadLevel().number, 0);
    EXPECT_FALSE(SaveLoadManager::ReadLevel().recovered);
}

TEST(SaveLoadManager, CompatibleTypesReadAsProgressAndTheLastLevelStillHasANext) {
    testing_support::TempStore save;
    save.store().SetInt("MoneySave", 250);
    EXPECT_EQ(SaveLoadManager::GetMoney(100.0f), 250.0f) << "an int balance is a balance";
    // A float with a whole value is accepted as a level, unlike the 1.5 of the test above.
    save.store().SetFloat("LevelSave", 3.0f);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 3);
    SaveLoadManager::SetLevel(SaveLoadManager::kMaxLevel);
    // The limit is one below INT_MAX because the label adds one: 2147483646 + 1 still fits in an
    // int.
    EXPECT_EQ(SaveLoadManager::GetLevel(), INT_MAX - 1);
    EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level2147483647");

    testing_support::ExpectedLog log;
    SaveLoadManager::SetLevel(INT_MAX);
    SaveLoadManager::SetMoney(std::nanf(""));
    // One error for each of the two refused writes; the values saved before them are read back
    // below.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(SaveLoadManager::GetLevel(), INT_MAX - 1)
        << "a value that could not be read back is never written";
    EXPECT_EQ(SaveLoadManager::GetMoney(0.0f), 250.0f);
}

}  // namespace
}  // namespace Brimvale
