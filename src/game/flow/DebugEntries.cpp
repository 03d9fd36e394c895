/*
 * Implements the console's operations as free functions and ties each to its name in one fixed
 * table, which All hands out and Find searches by exact name.
 */
#include "src/game/flow/DebugEntries.h"

#include <array>

#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale::DebugEntries {

void MaxCurrency() {
    SaveLoadManager::IncreaseMoney(10000.0f);
    if (LevelManager* manager = LevelManager::Instance()) manager->MoneyAmountChanged(10000.0f);
}

void ResetAllLevels() {
    // Goes before the restart, which then finds no saved level and begins at level 0.
    engine::PlayerPrefs::DeleteAll();
    LevelManager::Require().RestartLevel();
}

void Restart() {
    LevelManager::Require().RestartLevel();
}

void LoadLevel() {
    if (Level* level = LevelManager::Require().currentLevel.Get()) level->CheatLevelCompleted();
}

namespace {

// The order here is the order All gives. Adding an entry means raising the array's size too.
constexpr std::array<Entry, 4> kEntries{{{"MaxCurrency", &MaxCurrency},
                                         {"ResetAllLevels", &ResetAllLevels},
                                         {"Restart", &Restart},
                                         {"LoadLevel", &LoadLevel}}};

}  // namespace

std::span<const Entry> All() {
    return kEntries;
}

const Entry* Find(std::string_view name) {
    for (const Entry& entry : kEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace Brimvale::DebugEntries
