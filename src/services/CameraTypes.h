#pragma once
// RegisterCameraTypes: the content names of the camera's component and asset types.

namespace engine {
class AssetDatabase;
}

namespace Brimvale {

void RegisterCameraTypes(engine::AssetDatabase& database);

}  // namespace Brimvale
