/*
 * Binds the type names used in content to the C++ classes of the services. The audio table goes
 * into the database's asset types and the rest into its component types, since the table is an
 * asset and the others sit on objects.
 */
#include "src/services/ServicesTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/services/ButtonClick.h"
#include "src/services/HapticManager.h"
#include "src/services/MusicPlayer.h"
#include "src/services/PoolManager.h"
#include "src/services/PooledObject.h"
#include "src/services/SoundManager.h"
#include "src/services/SoundMuteButton.h"
#include "src/services/TimedDestroy.h"
#include "src/services/VibrationButton.h"

namespace Brimvale {

void RegisterServicesTypes(engine::AssetDatabase& database) {
    // Content refers to the strings, not the classes: a class can be renamed freely, but its
    // string must stay the same for existing content.
    database.assetTypes().Register<GameAssets::Scripts::MusicPlayer>("MusicPlayer");
    engine::ComponentTypes& components = database.componentTypes();
    components.Register<SoundManager>("SoundManager");
    components.Register<GameAssets::Scripts::HapticManager>("HapticManager");
    components.Register<SoundMuteButton>("SoundMuteButton");
    components.Register<VibrationButton>("VibrationButton");
    components.Register<ButtonClick>("ButtonClick");
    components.Register<GameAssets::Scripts::PoolManager>("PoolManager");
    // Registered for content written to the design's type list; the game's own content uses none.
    components.Register<GameAssets::Scripts::PooledObject>("PooledObject");
    components.Register<TimedDestroy>("TimedDestroy");
}

}  // namespace Brimvale
