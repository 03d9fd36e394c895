/*
 * Covers the saved level number and money balance: defaults, arithmetic, limits, and what is read
 * when the store holds unusable values. Each test, and each round of the loops over bad values,
 * opens its own TempStore, which SaveLoadManager's static functions then work on. save.store()
 * reaches the same store directly, to plant values the manager would refuse to write. Levels are
 * stored from zero and labelled from one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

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
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(42.0f), 42.0f);
    // This has to be asked before TrySetStartMoney below, which writes the key.
    EXPECT_FALSE(save.store().HasKey("MoneySave")) << "reading never writes";
    SaveLoadManager::TrySetStartMoney(100.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 100.0f);
    SaveLoadManager::TrySetStartMoney(5.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 100.0f) << "only seeds an absent balance";
}

TEST(SaveLoadManager, IncreasesAreUnclampedAndStartFromOneHundred) {
    testing_support::TempStore save;
    // Nothing is saved yet, so the sum is 100 + 25.5 = 125.5, and the simple form drops the
    // fraction to give 125.
    SaveLoadManager::IncreaseMoney(25.5f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 125.5f);
    EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 125);
    SaveLoadManager::SetMoney(100.0f);
    SaveLoadManager::IncreaseMoney(-100.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(5.0f), 0.0f);
    // The balance goes from 0 to -0.5. Cutting off the fraction gives 0, where rounding down would
    // give -1.
    SaveLoadManager::IncreaseMoney(-0.5f);
    EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 0) << "truncated toward zero";
}

TEST(SaveLoadManager, LevelNumberIsNeverWrapped) {
    testing_support::TempStore save;
    SaveLoadManager::SetLevel(7);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 7);
    EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level8");
    EXPECT_EQ(SaveLoadManager::SaveFiles().at(SaveLoadType::Level), "LevelSave");
}

// Values a hand edit, another program or a damaged save can leave: each reads as the default with a
// warning naming it, so no label, score or level number is built from it, and the next write
// replaces it with real progress.
TEST(SaveLoadManager, SavedValuesThatCannotBeProgressReadAsTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    // 2147483648 is the first whole number above the int range. GetMoneySimple returns an int, and
    // converting NaN or an out-of-range float to int is undefined in C++, so such a balance must
    // be rejected before that.
    for (const float hostile : {std::nanf(""), inf, -inf, -1e30f, 2147483648.0f, 3e9f}) {
        SCOPED_TRACE(hostile);
        testing_support::TempStore save;
        save.store().SetFloat("MoneySave", hostile);
        testing_support::ExpectedLog log;
        EXPECT_EQ(SaveLoadManager::GetMoney(100.0f), 100.0f);
        EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 100);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'MoneySave'"));
        // The bad value counts as no balance, so the sum starts from 100 and the result, 150,
        // replaces it in the store.
        SaveLoadManager::IncreaseMoney(50.0f);
        EXPECT_EQ(SaveLoadManager::GetMoney(0.0f), 150.0f);
    }
    // The label is the level plus one: -1 would read "Level0", and INT_MAX would overflow.
    for (const int hostile : {-1, -4, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(hostile);
        testing_support::TempStore save;
        save.store().SetInt("LevelSave", hostile);
        testing_support::ExpectedLog log;
        EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
        EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level1");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'LevelSave'"));
    }
}

TEST(SaveLoadManager, CompatibleTypesReadAsProgressAndTheLastLevelStillHasANext) {
    testing_support::TempStore save;
    save.store().SetInt("MoneySave", 250);
    EXPECT_EQ(SaveLoadManager::GetMoney(100.0f), 250.0f) << "an int balance is a balance";
    save.store().SetFloat("LevelSave", 3.0f);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 3);
    // The limit is INT_MAX - 1 so that the label still fits in an int: 2147483646 + 1 =
    // 2147483647.
    SaveLoadManager::SetLevel(SaveLoadManager::kMaxLevel);
    EXPECT_EQ(SaveLoadManager::GetLevel(), INT_MAX - 1);
    EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level2147483647");

    testing_support::ExpectedLog log;
    // Both calls are refused with one error each, and the earlier values stay: the highest level
    // and the balance of 250 planted at the start.
    SaveLoadManager::SetLevel(INT_MAX);
    SaveLoadManager::SetMoney(std::nanf(""));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(SaveLoadManager::GetLevel(), INT_MAX - 1)
        << "a value that could not be read back is never written";
    EXPECT_EQ(SaveLoadManager::GetMoney(0.0f), 250.0f);
}

}  // namespace
}  // namespace Brimvale
