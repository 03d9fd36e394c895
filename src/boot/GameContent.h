#pragma once
// GameContent: what the executable needs to know of the game — every content type to
// register before loading, the scenes by index, and the game's part of the state dump.

namespace engine {
class AssetDatabase;
class SceneManager;
class StateDump;
}  // namespace engine

namespace Brimvale {

inline constexpr const char* kGameSceneTemplate = "scenes/game";

void RegisterGameTypes(engine::AssetDatabase& database);
// Scene 0 is the boot scene, scene 1 the café.
void AddGameScenes(engine::SceneManager& scenes, const engine::AssetDatabase& database);
void AddGameStateSections(engine::StateDump& dump);

}  // namespace Brimvale
