#pragma once
// The content types of the game flow: the level lifecycle, its registry and the board's controller.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterFlowTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
