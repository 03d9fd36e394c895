/*
 * Binds the flow's component classes to the type names that content uses for them, in a single
 * call on the asset database.
 */
#include "src/game/flow/FlowTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "src/game/flow/Cheat.h"
#include "src/game/flow/ComboBar.h"
#include "src/game/flow/LevelSoundtrack.h"
#include "src/game/flow/StageScenery.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

void RegisterFlowTypes(engine::AssetDatabase& database) {
    auto& components = database.componentTypes();
    // The string is the name content refers to: a class can be renamed in code without touching
    // it, but changing the string orphans content that still uses the old one.
    components.Register<LevelManager>("LevelManager");
    components.Register<Level>("Level");
    components.Register<ComboBar>("ComboBar");
    components.Register<LevelComboMechanic>("LevelComboMechanic");
    components.Register<Cheat>("Cheat");
    components.Register<StageScenery>("StageScenery");
    components.Register<LevelSoundtrack>("LevelSoundtrack");
    components.Register<GameDataManager>("GameDataManager");
}

}  // namespace Brimvale
