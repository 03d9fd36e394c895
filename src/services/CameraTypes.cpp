#include "src/services/CameraTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/services/CameraAspectSetter.h"
#include "src/services/CameraController.h"
#include "src/services/FloatVariableSO.h"

namespace Brimvale {

void RegisterCameraTypes(engine::AssetDatabase& database) {
    // Registered for content written to the design's type list; the game's own content uses none.
    database.assetTypes().Register<FloatVariableSO>("FloatVariableSO");
    database.componentTypes().Register<CameraController>("CameraController");
    database.componentTypes().Register<OrvelFramework::Game::AspectSetter::CameraAspectSetter>(
        "CameraAspectSetter");
}

}  // namespace Brimvale
