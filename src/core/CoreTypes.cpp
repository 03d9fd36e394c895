/*
 * Registers the core's asset and component types with the content database. Event assets supply
 * their own content name, while the other types are named by literals here.
 */
#include "src/core/CoreTypes.h"

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "src/core/AnalyticsHandler.h"
#include "src/core/EventManager.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEventSO.h"
#include "src/core/GlobalGameManager.h"

namespace Brimvale {
namespace {

// The name comes from TypeLabel, the same text the bus puts in its wrong-type errors, so the two
// cannot drift apart.
template <class E>
void RegisterEvent(engine::AssetTypes& types) {
    types.Register<E>(std::string(E::TypeLabel()));
}

}  // namespace

void RegisterCoreTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    RegisterEvent<GameEventSO>(assets);
    RegisterEvent<IntGameEventSO>(assets);
    RegisterEvent<FloatGameEventSO>(assets);
    RegisterEvent<BoolGameEventSO>(assets);
    RegisterEvent<StringGameEventSO>(assets);
    // The leading :: selects the class declared outside namespace Brimvale.
    assets.Register<::GameManager>("GameManager");
    assets.Register<GameAssets::Scripts::GameConfig>("GameConfig");

    auto& components = database.componentTypes();
    components.Register<EventManager>("EventManager");
    components.Register<AnalyticsHandler>("AnalyticsHandler");
}

}  // namespace Brimvale
