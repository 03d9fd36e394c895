#include "src/game/flow/LevelResultLog.h"

#include <algorithm>

#include "engine/math/NumberFormat.h"
#include "engine/store/PlayerPrefs.h"
#include "src/game/flow/Level.h"
#include "src/game/flow/LevelManager.h"

namespace Brimvale {

std::string LevelResult::Line() const {
    std::string line = engine::Format("level {0}: {1}, earned {2:f0}, target {3:f0}, time left {4:f1} s", levelNumber,
                                      won ? "won" : "failed", earned, target, timeLeft);
    if (!saveFailure.empty()) line += " (progress could not be saved: " + saveFailure + ")";
    return line;
}

void LevelResultLog::EndFrame(engine::Scene&) {
    LevelManager* manager = LevelManager::Instance();
    if (manager != heard_.Get()) {
        heard_ = manager;
        onLevelWon_ = manager
                          ? engine::ScopedConnection(manager->OnLevelWon.Add([this](bool) { won_ = true; }))
                          : engine::ScopedConnection();
    }
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    if (level != watched_.Get()) {
        // A new attempt: the manager has just read the saved level number for it. A win
        // heard in this frame belongs to the level that was watched before.
        watched_ = level;
        levelNumber_ = manager ? manager->CurrentLevelIndex() + 1 : 0;
        told_ = false;
        won_ = false;
    }
    if (!level) return;
    if (!level->IsEndGameShowed) {
        told_ = false;  // extra time reopened the level
        return;
    }
    if (told_) return;
    told_ = true;
    results_.push_back({levelNumber_, won_, level->EarnedGold(), level->levelOptions.goldTarget,
                        std::max(0.0f, level->GetRemainTime()),
                        engine::PlayerPrefs::IsBound() ? engine::PlayerPrefs::Store().WriteFailure() : std::string()});
    OnResult.Raise(results_.back());
}

}  // namespace Brimvale
