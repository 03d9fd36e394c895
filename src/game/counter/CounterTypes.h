#pragma once
// The content types of the serving counter.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterCounterTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
