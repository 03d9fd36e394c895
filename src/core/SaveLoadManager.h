#pragma once
// SaveLoadManager: the player's progress, two numbers in the save — the gold balance and
// the level number — read on demand with a default and written at once. It also names
// every key the game keeps in the save, so they are listed in one place.
//
// A saved value that cannot be progress (a NaN, infinite or negative balance, one beyond what
// an int label can show, a negative level or one with no next level) reads as the default with
// a warning, and such a value is never written.
//
// The level number is the one value whose default undoes other progress: level 0 is the first
// level, which starts from 100 gold and an empty board. So a level number the save does not
// give — unreadable, or missing although the saved board holds a piece, which only a won
// board level leaves — is recovered instead: it reads as the level after the first (1),
// flagged as recovered, and the first level's reset never applies to it. The level manager
// then plays on from the first level with the board that the rest of the progress allows and
// saves that number (LevelManager::RecoveredLevelNumber).

#include <limits>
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
// Gold spent on the board in the attempt under way, while its pieces are in no board save.
inline constexpr std::string_view UnsavedBoardSpending = "UnsavedBoardSpending";
// The campaign's progress beyond gold and level number (CampaignProgress.h).
inline constexpr std::string_view LevelStars = "LevelStars";
inline constexpr std::string_view Decorations = "Decorations";
inline constexpr std::string_view StarRewardsOpened = "StarRewardsOpened";
// The save's own seed for the order of its boards' offers.
inline constexpr std::string_view BoardShuffleSeed = "BoardShuffleSeed";
// The front-end kit's; the café only clears it (the gift popup's scene-bound next handler).
inline constexpr std::string_view StartFromMainMenu = "StartFromMainMenu";
}  // namespace SaveKeys

// The level number as the save gives it. recovered: the save does not say (see above), and
// number is the lowest the rest of the progress allows.
struct SavedLevel {
    int number = 0;
    bool recovered = false;
};

class SaveLoadManager {
public:
    // Balances stay below 2^31 in size, so the whole-gold labels and score always fit an int.
    static constexpr float kMoneyLimit = 2147483648.0f;
    // The last level number that still has a next one.
    static constexpr int kMaxLevel = std::numeric_limits<int>::max() - 1;
    // A recovered level number: the save holds a won level's progress, so it is past the first.
    static constexpr int kRecoveredLevel = 1;

    static const std::map<SaveLoadType, std::string_view>& SaveFiles();
    static bool IsMoney(float money);
    static bool IsLevel(int level);

    static void TrySetStartMoney(float amount);
    static void SetMoney(float money);
    // Reads with a default of 100, so an increase on a fresh save starts from 100.
    static void IncreaseMoney(float money);
    static float GetMoney(float defaultMoney);
    static int GetMoneySimple();
    static void SetLevel(int level);
    static SavedLevel ReadLevel();
    // Whether "PlacedPowerUps" lists at least one piece (the board a won board level kept).
    static bool SavedBoardHoldsAPiece();
    // ReadLevel().number.
    static int GetLevel();
    // The analytics label of the saved level: "Level1" for level number 0.
    static std::string GetLevelString();
};

}  // namespace Brimvale
