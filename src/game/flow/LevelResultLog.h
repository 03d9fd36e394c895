#pragma once
// LevelResultLog: the outcome of every level attempt that ends in this scene — which level,
// won or failed, the gold earned against the target and the time left — told once per end
// (a failed level given extra time ends, and is told, again). The executable prints each
// result as a line; tests and the built-in player read them. A scene system that watches
// the level manager's current level at the end of every frame, so it needs nothing wired.
// Won or failed is what the level manager made of the end (it hears the manager's win),
// not a judgement of the gold: a level won by the debug key or console is told as won.
// It asks the bound save, if any, whether the end's progress reached the disk.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace Brimvale {

class Level;
class LevelManager;

struct LevelResult {
    int levelNumber = 0;  // 1 for the first level of a new save
    bool won = false;
    float earned = 0.0f;
    float target = 0.0f;
    float timeLeft = 0.0f;
    std::string saveFailure{};  // why the end's progress is not on disk; empty when it is

    // "level 1: won, earned 162, target 120, time left 31.5 s", followed by
    // " (progress could not be saved: the disk is full)" when the save failed.
    std::string Line() const;
};

class LevelResultLog : public engine::SceneSystem {
public:
    engine::OwnedEvent<LevelResultLog, const LevelResult&> OnResult;
    const std::vector<LevelResult>& Results() const { return _results; }

    void EndFrame(engine::Scene& scene) override;

private:
    engine::Ref<Level> _watched;
    engine::Ref<LevelManager> _heard;
    engine::ScopedConnection _onLevelWon;
    int _levelNumber = 0;
    bool _told = false;
    bool _won = false;
    std::vector<LevelResult> _results;
};

}  // namespace Brimvale
