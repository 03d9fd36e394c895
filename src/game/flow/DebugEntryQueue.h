#pragma once
// DebugEntryQueue: development-console entries asked for before the run (--debug-entry),
// run in the order given, all in the first frame in which the level plays (its timer
// runs), so a script reaches the same entries a developer presses in the console. A scene
// system; needs the LevelManager once play has started.

#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace Brimvale {

class DebugEntryQueue : public engine::SceneSystem {
public:
    // Names must be DebugEntries' own; an unknown one throws std::invalid_argument.
    void Queue(const std::vector<std::string>& names);
    bool Empty() const { return _queued.empty(); }

    void EndFrame(engine::Scene& scene) override;

private:
    std::vector<std::string> _queued;
};

}  // namespace Brimvale
