#pragma once
// GameEventType: the fixed set of game-wide events that the event bus carries (level
// started, completed, failed and their sub-level twins; the last three are reserved and not
// raised by code). Content may name them or give their integer values.

#include <array>
#include <string>

#include "engine/assets/EnumName.h"

namespace Brimvale {

enum class GameEventType : int {
    LevelStart = 0,
    SubLevelStart = 1,
    LevelCompleted = 2,
    SubLevelCompleted = 3,
    LevelFailed = 4,
    SubLevelFailed = 5,
    CoinCurrencyChanged = 6,
    GemCurrencyChanged = 7,
    PowerUpPlaced = 8,
};

constexpr std::array<engine::EnumName<GameEventType>, 9> EnumNames(GameEventType) {
    return {{{GameEventType::LevelStart, "LevelStart"},
             {GameEventType::SubLevelStart, "SubLevelStart"},
             {GameEventType::LevelCompleted, "LevelCompleted"},
             {GameEventType::SubLevelCompleted, "SubLevelCompleted"},
             {GameEventType::LevelFailed, "LevelFailed"},
             {GameEventType::SubLevelFailed, "SubLevelFailed"},
             {GameEventType::CoinCurrencyChanged, "CoinCurrencyChanged"},
             {GameEventType::GemCurrencyChanged, "GemCurrencyChanged"},
             {GameEventType::PowerUpPlaced, "PowerUpPlaced"}}};
}

// The enumerator's name; a value outside the set prints as its number.
std::string ToString(GameEventType type);

}  // namespace Brimvale
