#pragma once
// The content types of the game flow: the level lifecycle, its combo and combo bar, the stage
// scenery, the game data and the debug cheat. Each folder registers only its own types.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterFlowTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
