#include <gtest/gtest.h>

#include "src/core/SaveLoadManager.h"
#include "tests/common/TempStore.h"

namespace Brimvale {
namespace {

TEST(SaveLoadManager, FreshSaveDefaults) {
    testing_support::TempStore save;
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_EQ(SaveLoadManager::GetLevelString(), "Level1");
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
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 125.5f);
    EXPECT_EQ(SaveLoadManager::GetMoneySimple(), 125);
    SaveLoadManager::SetMoney(100.0f);
    SaveLoadManager::IncreaseMoney(-100.0f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(5.0f), 0.0f);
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

}  // namespace
}  // namespace Brimvale
