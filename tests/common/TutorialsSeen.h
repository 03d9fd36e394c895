#pragma once
// MarkTutorialsSeen: the save of a player who has seen every first-time tutorial and hint,
// for tests of play that a tutorial would stop (an idle player, a clock that must run).
// Call it before the game scene is built.

#include "engine/store/PlayerPrefs.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/tutorials/TutorialWrapper.h"

namespace testing_support {

inline void MarkTutorialsSeen() {
    Brimvale::TutorialWrapper seen;
    for (const Brimvale::TutorialTypeEntry& entry : Brimvale::kTutorialTypes) seen.CompletedTutorials.push_back(entry.type);
    engine::PlayerPrefs::SetString(Brimvale::TutorialManager::SaveKey, seen.ToJson());
}

}  // namespace testing_support
