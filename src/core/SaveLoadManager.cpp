#include "src/core/SaveLoadManager.h"

#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"

namespace Brimvale {

using engine::PlayerPrefs;

const std::map<SaveLoadType, std::string_view>& SaveLoadManager::SaveFiles() {
    static const std::map<SaveLoadType, std::string_view> files{{SaveLoadType::Money, SaveKeys::Money},
                                                                {SaveLoadType::Level, SaveKeys::Level}};
    return files;
}

void SaveLoadManager::TrySetStartMoney(float amount) {
    if (!PlayerPrefs::HasKey(SaveKeys::Money)) SetMoney(amount);
}

void SaveLoadManager::SetMoney(float money) { PlayerPrefs::SetFloat(SaveKeys::Money, money); }

void SaveLoadManager::IncreaseMoney(float money) { SetMoney(GetMoney(100.0f) + money); }

float SaveLoadManager::GetMoney(float defaultMoney) { return PlayerPrefs::GetFloat(SaveKeys::Money, defaultMoney); }

int SaveLoadManager::GetMoneySimple() { return static_cast<int>(GetMoney(100.0f)); }

void SaveLoadManager::SetLevel(int level) { PlayerPrefs::SetInt(SaveKeys::Level, level); }

int SaveLoadManager::GetLevel() { return PlayerPrefs::GetInt(SaveKeys::Level, 0); }

std::string SaveLoadManager::GetLevelString() { return engine::Format("Level{0}", GetLevel() + 1); }

}  // namespace Brimvale
