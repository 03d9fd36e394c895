#pragma once
// GameContent: what the executable needs to know of the game — every content type to
// register before loading, the scenes by index, and the game's part of the state dump.

#include "engine/app/SceneManager.h"

namespace engine {
class AssetDatabase;
class StateDump;
}  // namespace engine

namespace Brimvale {

class BootScene;

inline constexpr const char* kGameSceneTemplate = "scenes/game";

void RegisterGameTypes(engine::AssetDatabase& database);
// Scene 0 is the boot scene, scene 1 the café. prepareGame reads what the café is built
// from (the content into database); it runs before scene 1 is first built.
void AddGameScenes(engine::SceneManager& scenes, const engine::AssetDatabase& database, const BootScene& boot,
                   engine::SceneManager::Preparation prepareGame = {});
void AddGameStateSections(engine::StateDump& dump);

}  // namespace Brimvale
