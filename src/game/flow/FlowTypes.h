#pragma once
// The content types of the game flow, its stand-in controllers and the data they read.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterFlowTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
