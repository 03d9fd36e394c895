#pragma once
// MarkTutorialsSeen: the save of a player who has seen every first-time tutorial and hint,
// for tests of play that a tutorial would stop (an idle player, a clock that must run).
// MarkFirstBoardDone: a board save with one piece, as a player has after winning with a
// piece placed; the first upgrade tutorial (offering two pieces, hiding Start) then no
// longer activates. Call them before the game scene is built. kFirstBoardLevel: the saved
// level number of the campaign's first level that opens with the board.

#include "engine/store/PlayerPrefs.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/tutorials/TutorialWrapper.h"
#include "src/game/upgrades/PowerUpController.h"

namespace testing_support {

inline constexpr int kFirstBoardLevel = 2;

inline void MarkTutorialsSeen() {
    Brimvale::TutorialWrapper seen;
    for (const Brimvale::TutorialTypeEntry& entry : Brimvale::kTutorialTypes)
        seen.CompletedTutorials.push_back(entry.type);
    engine::PlayerPrefs::SetString(Brimvale::TutorialManager::SaveKey, seen.ToJson());
}

inline void MarkFirstBoardDone() {
    engine::PlayerPrefs::SetString(Brimvale::PowerUpController::SaveKey,
                                   R"({"PowerUpSaves":[{"powerUpId":0,"level":1,"slotIndex":0}]})");
}

}  // namespace testing_support
