#pragma once
// RegisterServicesTypes: the content names of the sound and haptics services' types — the
// audio table asset and the service, switch and click-feedback components.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterServicesTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
