/*
 * Reads and writes the gold balance and level number through PlayerPrefs, with a range check in
 * both directions. A write that fails its check is logged and dropped, leaving the stored value as
 * it was. A read that fails gives the default and a warning, and does not repair the save.
 */
#include "src/core/SaveLoadManager.h"

#include <fmt/core.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"

namespace Brimvale {

using engine::PlayerPrefs;

namespace {

// A saved value that cannot be progress reads as the default; said once per value, since the HUD
// reads the gold every frame.
template <class T>
void WarnOnce(std::string_view key, T value, std::string_view reading) {
    // Each instantiation has its own copy, so the float and int readings do not silence each
    // other. Only the latest value is remembered: two bad values read in turn would warn each
    // time.
    static std::string lastWarned;
    std::string shown = fmt::format("{}", value);
    // Comparing the text rather than the number also silences a repeated NaN, which never equals
    // itself as a float.
    if (shown == lastWarned) return;
    engine::Log::Warning(fmt::format("the save's '{}' holds {}, which is no {}; reading it as the default",
                                     key, shown, reading));
    lastWarned = std::move(shown);
}

}  // namespace

bool SaveLoadManager::IsMoney(float money) {
    // The sign is not checked, so a negative balance within the limit counts as money.
    return std::isfinite(money) && std::abs(money) < kMoneyLimit;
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
            fmt::format("not saving the gold balance {}: it is beyond what the game can hold", money));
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
    WarnOnce<float>(SaveKeys::Money, money, "gold balance");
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

int SaveLoadManager::GetLevel() {
    const int level = PlayerPrefs::GetInt(SaveKeys::Level, 0);
    if (IsLevel(level)) return level;
    WarnOnce<int>(SaveKeys::Level, level, "level number");
    return 0;
}

std::string SaveLoadManager::GetLevelString() {
    return engine::Format("Level{0}", GetLevel() + 1);
}

}  // namespace Brimvale
