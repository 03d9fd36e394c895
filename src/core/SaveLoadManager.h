#pragma once
// SaveLoadManager: the player's progress, two numbers in the save — the gold balance and
// the level number — read on demand with a default and written at once. It also names
// every key the game keeps in the save, so they are listed in one place.

#include <map>
#include <string>
#include <string_view>

namespace Brimvale {

enum class SaveLoadType : int { Money = 0, Level = 1 };

namespace SaveKeys {
inline constexpr std::string_view Money = "MoneySave";
inline constexpr std::string_view Level = "LevelSave";
inline constexpr std::string_view SoundStatus = "SoundStatus";
inline constexpr std::string_view HapticStatus = "HapticStatus";
inline constexpr std::string_view PlacedPowerUps = "PlacedPowerUps";
inline constexpr std::string_view CompletedTutorials = "CompletedTutorials";
// The front-end kit's; the café only clears it (the gift popup's scene-bound next handler).
inline constexpr std::string_view StartFromMainMenu = "StartFromMainMenu";
}  // namespace SaveKeys

class SaveLoadManager {
public:
    static const std::map<SaveLoadType, std::string_view>& SaveFiles();

    static void TrySetStartMoney(float amount);
    static void SetMoney(float money);
    // Reads with a default of 100, so an increase on a fresh save starts from 100.
    static void IncreaseMoney(float money);
    static float GetMoney(float defaultMoney);
    static int GetMoneySimple();
    static void SetLevel(int level);
    static int GetLevel();
    // The analytics label of the saved level: "Level1" for level number 0.
    static std::string GetLevelString();
};

}  // namespace Brimvale
