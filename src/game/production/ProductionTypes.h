#pragma once
// The production folder's content types: machines, their registry, dials and animations
// as components; the machine states as data assets.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterProductionTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
