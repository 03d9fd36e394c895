/*
 * Checks names as they are queued, then tests at the end of each frame whether a level plays and
 * runs the whole batch once one does.
 */
#include "src/game/flow/DebugEntryQueue.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "src/game/flow/DebugEntries.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

void DebugEntryQueue::Queue(const std::vector<std::string>& names) {
    // Every name is checked before the first is added, so a throw leaves the queue unchanged.
    for (const std::string& name : names)
        if (!DebugEntries::Find(name)) throw std::invalid_argument("no debug entry '" + name + "'");
    _queued.insert(_queued.end(), names.begin(), names.end());
}

void DebugEntryQueue::EndFrame(engine::Scene&) {
    if (_queued.empty()) return;
    const LevelManager* manager = LevelManager::Instance();
    const Level* level = manager ? manager->currentLevel.Get() : nullptr;
    if (!level || !level->EnabledTimer) return;
    // Emptied before anything runs, so an entry that queues more names cannot disturb this loop.
    const std::vector<std::string> running = std::exchange(_queued, {});
    for (const std::string& name : running) {
        engine::Log::Info("debug entry " + name);
        DebugEntries::Find(name)->run();
    }
}

}  // namespace Brimvale
