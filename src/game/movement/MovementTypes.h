#pragma once
// The content types of movement.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterMovementTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
