#include "src/game/flow/FlowTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/RecipesSO.h"
#include "src/game/flow/Cheat.h"
#include "src/game/flow/GameDataManager.h"
#include "src/game/flow/GameManager.h"
#include "src/game/flow/Level.h"
#include "src/game/flow/LevelComboMechanic.h"
#include "src/game/flow/LevelManager.h"
#include "src/game/production/IngredientSO.h"
#include "src/game/production/ProductMachineOptions.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/waiters/WaiterController.h"
#include "src/ui/LevelManagerLocalCanvas.h"

namespace Brimvale {

void RegisterFlowTypes(engine::AssetDatabase& database) {
    auto& assets = database.assetTypes();
    assets.Register<IngredientSO>("IngredientSO");
    assets.Register<RecipesSO>("RecipesSO");
    assets.Register<ProductMachineOptions>("ProductMachineOptions");

    auto& components = database.componentTypes();
    components.Register<GameManager>("GameManager");
    components.Register<LevelManager>("LevelManager");
    components.Register<Level>("Level");
    components.Register<LevelComboMechanic>("LevelComboMechanic");
    components.Register<Cheat>("Cheat");
    components.Register<GameDataManager>("GameDataManager");
    components.Register<TutorialManager>("TutorialManager");
    components.Register<LevelManagerLocalCanvas>("LevelManagerLocalCanvas");
    components.Register<PowerUpController>("PowerUpController");
    components.Register<WaiterController>("WaiterController");
    components.Register<CustomerController>("CustomerController");
    components.Register<ProductMachinesController>("ProductMachinesController");
    components.Register<PlateController>("PlateController");
}

}  // namespace Brimvale
