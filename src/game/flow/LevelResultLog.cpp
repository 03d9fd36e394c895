#include "src/game/flow/LevelResultLog.h"

#include <algorithm>

#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

std::string LevelResult::Line() const {
    std::string line = engine::Format("level {0}: {1}, earned {2:f0}, target {3:f0}, time left {4:f1} s",
                                      levelNumber, won ? "won" : "failed", earned, target, timeLeft);
    if (!saveFailure.empty()) line += " (progress could not be saved: " + saveFailure + ")";
    return line;
}

void LevelResultLog::EndFrame(engine::Scene&) {
    LevelManager* manager = LevelManager::Instance();
    if (manager != _heard.Get()) {
        _heard = manager;
        _onLevelWon = manager
                          ? engine::ScopedConnection(manager->OnLevelWon.Add([this](bool) { _won = true; }))
                          : engine::ScopedConnection();
    }
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    if (level != _watched.Get()) {
        // A new attempt: the manager has just read the saved level number for it. A win
        // heard in this frame belongs to the level that was watched before.
        _watched = level;
        _levelNumber = manager ? manager->CurrentLevelIndex() + 1 : 0;
        _told = false;
        _won = false;
    }
    if (!level) return;
    if (!level->IsEndGameShowed) {
        _told = false;  // extra time reopened the level
        return;
    }
    if (_told) return;
    _told = true;
    _results.push_back(
        {_levelNumber, _won, level->EarnedGold(), level->levelOptions.goldTarget,
         std::max(0.0f, level->GetRemainTime()),
         engine::PlayerPrefs::IsBound() ? engine::PlayerPrefs::Store().WriteFailure() : std::string()});
    OnResult.Raise(_results.back());
}

}  // namespace Brimvale
