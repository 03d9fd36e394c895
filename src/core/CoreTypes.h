#pragma once
// RegisterCoreTypes: the content names of the core's asset and component types — the event
// assets, the event bus, the analytics handler and the global game-state asset.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterCoreTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
