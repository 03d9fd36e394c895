#pragma once
// Registers the decorations' asset and component types with the content.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterDecorTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
