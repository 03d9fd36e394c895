#include "src/core/SaveLoadManager.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/SavedJson.h"
#include "engine/core/Log.h"
#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"

namespace Brimvale {

using engine::PlayerPrefs;

namespace {

// A saved value that cannot be progress is said once (the HUD reads the gold every frame): what the
// save holds, and what the game does instead.
void WarnOnce(std::string_view key, std::string_view reading, std::string_view instead) {
    PlayerPrefs::Store().WarnAbout(key, fmt::format("the save's '{}' holds {}, which is no {}; {}", key,
                                                    PlayerPrefs::Describe(key), reading, instead));
}

constexpr std::string_view kReadingTheDefault = "reading it as the default";
constexpr std::string_view kRecovering =
    "recovering it from the rest of the progress, keeping the saved gold and board";

}  // namespace

// Every caller that spends checks the balance first, so only a damaged or edited save holds
// one below zero.
bool SaveLoadManager::IsMoney(float money) {
    return std::isfinite(money) && money >= 0.0f && money < kMoneyLimit;
}

bool SaveLoadManager::IsLevel(int level) {
    return level >= 0 && level <= kMaxLevel;
}

const std::map<SaveLoadType, std::string_view>& SaveLoadManager::SaveFiles() {
    static const std::map<SaveLoadType, std::string_view> files{{SaveLoadType::Money, SaveKeys::Money},
                                                                {SaveLoadType::Level, SaveKeys::Level}};
    return files;
}

void SaveLoadManager::TrySetStartMoney(float amount) {
    // The test is for the key, not for a usable value: an unreadable balance already stored is not
    // replaced by the start amount.
    if (!PlayerPrefs::HasKey(SaveKeys::Money)) SetMoney(amount);
}

void SaveLoadManager::SetMoney(float money) {
    if (!IsMoney(money)) {
        engine::Log::Error(
            fmt::format("not saving the gold balance {}: it is no balance the game can hold", money));
        return;
    }
    PlayerPrefs::SetFloat(SaveKeys::Money, money);
}

void SaveLoadManager::IncreaseMoney(float money) {
    // The sum goes through SetMoney's check, so an increase past the limit is refused whole and
    // the old balance stays. Adding 20 on a fresh save stores 120.
    SetMoney(GetMoney(100.0f) + money);
}

float SaveLoadManager::GetMoney(float defaultMoney) {
    const float money = PlayerPrefs::GetFloat(SaveKeys::Money, defaultMoney);
    if (IsMoney(money)) return money;
    WarnOnce(SaveKeys::Money, "gold balance", kReadingTheDefault);
    return defaultMoney;
}

int SaveLoadManager::GetMoneySimple() {
    // The cast drops the fraction towards zero: 12.9 becomes 12.
    return static_cast<int>(GetMoney(100.0f));
}

void SaveLoadManager::SetLevel(int level) {
    if (!IsLevel(level)) {
        engine::Log::Error(
            fmt::format("not saving the level number {}: levels run from 0 to {}", level, kMaxLevel));
        return;
    }
    PlayerPrefs::SetInt(SaveKeys::Level, level);
}

SavedLevel SaveLoadManager::ReadLevel() {
    if (!PlayerPrefs::HasKey(SaveKeys::Level)) {
        // A new save, or one that never won a level: the first win writes the board (empty) before
        // the level number, and only a later one can leave a piece on it.
        if (!SavedBoardHoldsAPiece()) return {0, false};
        PlayerPrefs::Store().WarnAbout(
            SaveKeys::Level,
            fmt::format("the save has no '{}' beside its board; {}", SaveKeys::Level, kRecovering));
        return {kRecoveredLevel, true};
    }
    const int level = PlayerPrefs::GetInt(SaveKeys::Level, -1);
    if (IsLevel(level)) return {level, false};
    WarnOnce(SaveKeys::Level, "level number", kRecovering);
    return {kRecoveredLevel, true};
}

bool SaveLoadManager::SavedBoardHoldsAPiece() {
    if (!PlayerPrefs::HasKey(SaveKeys::PlacedPowerUps)) return false;
    std::string error;
    engine::Json board;
    if (!engine::ParseSavedJson(PlayerPrefs::GetString(SaveKeys::PlacedPowerUps), board, error) ||
        !board.is_object())
        return false;
    const auto pieces = board.find("PowerUpSaves");
    return pieces != board.end() && pieces->is_array() && !pieces->empty();
}

int SaveLoadManager::GetLevel() {
    return ReadLevel().number;
}

std::string SaveLoadManager::GetLevelString() {
    return engine::Format("Level{0}", GetLevel() + 1);
}

}  // namespace Brimvale
