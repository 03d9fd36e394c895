#include "src/game/flow/DebugEntries.h"

#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelManager.h"

namespace Brimvale::DebugEntries {

void MaxCurrency() {
    SaveLoadManager::IncreaseMoney(10000.0f);
    if (LevelManager* manager = LevelManager::Instance()) manager->MoneyAmountChanged(10000.0f);
}

void ResetAllLevels() {
    engine::PlayerPrefs::DeleteAll();
    LevelManager::Require().RestartLevel();
}

void Restart() { LevelManager::Require().RestartLevel(); }

void LoadLevel() {
    if (Level* level = LevelManager::Require().currentLevel.Get()) level->CheatLevelCompleted();
}

}  // namespace Brimvale::DebugEntries
