/*
 * Ties the engine to the game in three steps that must run in order: the type tables are filled,
 * content is read and checked, then scenes are built from its templates. CheckGameContent adds to
 * a report and never throws, while the scene builder throws if its template is still absent. The
 * rest turns live state into JSON for the state dump. Those sections share no cached data: they
 * start from static accessors such as LevelManager::Instance() when called, and the ones written
 * here give an empty array or null while there is no level manager.
 */
#include "src/boot/GameContent.h"

#include <stdexcept>
#include <utility>

#include "engine/app/EngineComponents.h"
#include "engine/app/SceneManager.h"
#include "engine/app/StateDump.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/LoadReport.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "src/boot/BootScene.h"
#include "src/boot/GameManager.h"
#include "src/boot/Loader.h"
#include "src/core/CampaignProgress.h"
#include "src/core/CoreTypes.h"
#include "src/core/GameConfig.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/counter/CounterTypes.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CustomerTypes.h"
#include "src/game/customers/CustomersDump.h"
#include "src/game/decor/DecorTypes.h"
#include "src/game/flow/FlowTypes.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/MovementTypes.h"
#include "src/game/orders/OrderTypes.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MachineStateBaseSO.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/production/ProductionTypes.h"
#include "src/game/production/TapInputTypes.h"
#include "src/game/tutorials/TutorialTypes.h"
#include "src/game/tutorials/TutorialsDump.h"
#include "src/game/upgrades/BoardDump.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/UpgradeTypes.h"
#include "src/game/waiters/WaiterTypes.h"
#include "src/game/waiters/WaitersDump.h"
#include "src/services/CameraTypes.h"
#include "src/services/ServicesTypes.h"
#include "src/ui/HudDump.h"
#include "src/ui/UiTypes.h"

namespace Brimvale {

// Keeps nothing itself and fills whichever database it is given. BootScene's constructor calls it
// on its private one, so the boot screen's few files are read with the full set of game types.
void RegisterGameTypes(engine::AssetDatabase& database) {
    engine::RegisterEngineComponents(database.componentTypes());
    RegisterCoreTypes(database);
    RegisterCameraTypes(database);
    RegisterServicesTypes(database);
    RegisterMovementTypes(database);
    RegisterOrderTypes(database);
    RegisterFlowTypes(database);
    RegisterUiTypes(database);
    RegisterCustomerTypes(database);
    RegisterCounterTypes(database);
    RegisterTapInputTypes(database);
    RegisterProductionTypes(database);
    RegisterWaiterTypes(database);
    // These two have no register function of their own, so they are added one by one; the string
    // is the name the type is registered under.
    database.componentTypes().Register<Loader>("Loader");
    database.componentTypes().Register<GameManager>("GameManager");
    RegisterTutorialTypes(database);
    RegisterUpgradeTypes(database);
    RegisterDecorTypes(database);
}

// Adds to the caller's report, so a missing template and a wrong GameConfig count both show up in
// one pass, next to whatever the report already holds.
void CheckGameContent(const engine::AssetDatabase& database, const std::filesystem::path& contentDir,
                      engine::LoadReport& report) {
    if (!database.Template(kGameSceneTemplate)) {
        report.Add((contentDir / (std::string(kGameSceneTemplate) + ".json")).generic_string(), "",
                   std::string("missing: the game starts from the template '") + kGameSceneTemplate + "'");
    }
    // Zero fails as well as two or more, and the message is the same for both. The entry names the
    // content directory, as there is no single file to point at.
    if (database.FindAll<GameAssets::Scripts::GameConfig>().size() != 1) {
        report.Add(contentDir.generic_string(), "", "the content needs exactly one GameConfig asset");
    }
}

// The lambdas hold database and boot by reference, so both objects must outlive every scene build.
// The order of the two AddScene calls matters too: Loader asks for the café by index 1.
void AddGameScenes(engine::SceneManager& scenes, const engine::AssetDatabase& database, const BootScene& boot,
                   engine::SceneManager::Preparation prepareGame) {
    scenes.AddScene("Boot", [&boot](engine::Scene& scene) { boot.Build(scene); });
    scenes.AddScene(
        "Game",
        [&database](engine::Scene& scene) {
            // Looked up when the scene is built, not when it is added, because prepareGame may
            // only fill the database in between.
            engine::GameObject* game = database.Template(kGameSceneTemplate);
            if (!game)
                throw std::runtime_error(std::string("the content has no template '") + kGameSceneTemplate +
                                         "'");
            scene.Instantiate(*game);
        },
        std::move(prepareGame));
}

namespace {

const char* StateName(LevelManager::LevelStates state) {
    switch (state) {
        case LevelManager::LevelStates::Idle:
            return "Idle";
        case LevelManager::LevelStates::LevelLoaded:
            return "LevelLoaded";
        case LevelManager::LevelStates::UpgradeSelectPhase:
            return "UpgradeSelectPhase";
        case LevelManager::LevelStates::UpgradeToGameplayPhase:
            return "UpgradeToGameplayPhase";
        case LevelManager::LevelStates::LevelPlaying:
            return "LevelPlaying";
    }
    // Reached only by a value outside the named states; a new state without a case above would be
    // dumped as "?".
    return "?";
}

// Works for any enum the engine can name. The first entry with an equal value wins, and a value
// without an entry comes out as its number, so 7 with no name becomes "7".
template <engine::NamedEnum E>
std::string EnumText(E value) {
    for (const auto& entry : EnumNames(value))
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

nlohmann::json IngredientIds(const std::vector<const IngredientSO*>& ingredients) {
    nlohmann::json ids = nlohmann::json::array();
    // A null ingredient becomes an empty string instead of being skipped, so positions in the JSON
    // match positions in the list.
    for (const IngredientSO* ingredient : ingredients) ids.push_back(ingredient ? ingredient->AssetId() : "");
    return ids;
}

// Null both when there is no level manager and when the manager has no current level; callers test
// the result before use.
Level* CurrentLevel() {
    LevelManager* manager = LevelManager::Instance();
    return manager ? manager->currentLevel.Get() : nullptr;
}

// The running level's registered machines: what each is doing, its lanes and its slots.
nlohmann::json MachinesSection(engine::Scene&) {
    nlohmann::json machines = nlohmann::json::array();
    const Level* level = CurrentLevel();
    const ProductMachinesController* registry = level ? level->productMachinesController.Get() : nullptr;
    if (!registry) return machines;
    for (const ProductMachinesByTypes& record : registry->productMachinesByTypes) {
        ProductMachine* machine = record.productMachine.Get();
        // A record whose machine is gone is left out, so an entry's position in the dump can
        // differ from its position in the registry.
        if (!machine) continue;
        const ProductMachineOption& option = machine->currentOption();
        nlohmann::json entry{{"name", machine->gameObject().Name()},
                             {"type", EnumText(record.productMachineType)},
                             {"state", nullptr},
                             {"stateIndex", machine->CurrentStateIndex()},
                             {"price", option.price},
                             {"produceTime", option.produceTime},
                             {"totalUnlockedSlots", option.totalUnlockedSlots}};
        if (const MachineStateBaseSO* state = machine->CurrentState()) {
            std::string name = engine::TypeName(typeid(*state));
            // Cuts the namespaces off the type name: in "A::B" the last colon is at 2, so the text
            // from 3 on, "B", is kept. Without a colon the whole name stays. With no current
            // state, the null set above remains.
            entry["state"] = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
        }
        nlohmann::json lanes = nlohmann::json::array();
        // A machine without this kind of producer still gets a "lanes" key, holding an empty
        // array.
        if (const MS_BaseProducerMultiply* producer = machine->GetPancakeBaseProducerMultiply())
            for (const auto& lane : producer->ProductionDatas()) {
                const float total = lane->TotalProductionTime();
                // Progress is the elapsed share of the production time, so 1.5 s of 6 s gives
                // 0.25. An idle lane, or one with a total of zero, reports 0, which also avoids
                // dividing by zero.
                lanes.push_back(
                    {{"index", lane->Index},
                     {"producing", lane->IsActive},
                     {"progress", lane->IsActive && total > 0.0f ? lane->CurrentTime / total : 0.0f},
                     {"ingredients", IngredientIds(lane->AddedIngredients)},
                     {"sentToPlate", lane->OnSentToPlate},
                     {"dipping", lane->IsDipping},
                     {"reserved", lane->IsReserved}});
            }
        entry["lanes"] = std::move(lanes);
        nlohmann::json slots = nlohmann::json::array();
        for (const ProductMachineSlot& slot : machine->slotsList)
            slots.push_back(
                {{"unlocked", slot.isUnlocked}, {"occupied", slot.isOccupied}, {"busy", slot.isBusy}});
        entry["slots"] = std::move(slots);
        machines.push_back(std::move(entry));
    }
    return machines;
}

// The running level's counter slots and their plates, in search order.
nlohmann::json PlatesSection(engine::Scene&) {
    nlohmann::json plates = nlohmann::json::array();
    const Level* level = CurrentLevel();
    const PlateController* counter = level ? level->plateController.Get() : nullptr;
    if (!counter) return plates;
    for (const TreskSlot& slot : counter->treskSlot) {
        const Plate& plate = slot.plate;
        // The recipe id is given only while a customer is matched; a recipe left on a plate
        // without a customer is dumped as null.
        plates.push_back({{"boundedMachine", EnumText(plate.boundedMachine)},
                          {"ingredients", IngredientIds(plate.ingredients)},
                          {"products", plate.onPlateProducts.size()},
                          {"matched", static_cast<bool>(plate.matchedCustomer)},
                          {"matchedRecipe", plate.matchedCustomer && plate.matchedRecipe
                                                ? nlohmann::json(plate.matchedRecipe->AssetId())
                                                : nlohmann::json(nullptr)},
                          {"busy", slot.isBusy},
                          {"waiterComing", slot.isWaiterComing},
                          {"price", slot.price}});
    }
    return plates;
}

}  // namespace

void AddGameStateSections(engine::StateDump& dump) {
    dump.AddSection("save", [](engine::Scene&) {
        return nlohmann::json{{"money", SaveLoadManager::GetMoney(100.0f)},
                              {"level", SaveLoadManager::GetLevel()}};
    });
    dump.AddSection("progress", [](engine::Scene&) {
        // One entry per level of the campaign, so a level never won reads as 0 stars.
        std::vector<int> stars = CampaignProgress::BestStars();
        // The list only ever grows: 3 saved results in a campaign of 10 levels give 10 entries,
        // the last 7 being 0, while a longer list is kept whole. Without a level manager the saved
        // list goes out as it is.
        if (const LevelManager* manager = LevelManager::Instance())
            if (stars.size() < manager->levels.size()) stars.resize(manager->levels.size(), 0);
        return nlohmann::json{{"stars", stars},
                              {"totalStars", CampaignProgress::TotalStars()},
                              {"decorations", CampaignProgress::OwnedDecorations()}};
    });
    // The return type is spelled out because one path returns nullptr and the other a json object,
    // which a lambda could not deduce.
    dump.AddSection("level", [](engine::Scene&) -> nlohmann::json {
        LevelManager* manager = LevelManager::Instance();
        if (!manager) return nullptr;
        nlohmann::json level{{"state", StateName(manager->State())},
                             {"levelNumber", manager->CurrentLevelIndex()}};
        // These keys exist only while a level is loaded; before that the section holds just the
        // state and the level number.
        if (const Level* current = manager->currentLevel.Get()) {
            level["template"] = current->gameObject().Name();
            level["remainTime"] = current->GetRemainTime();
            level["earnedGold"] = current->EarnedGold();
            level["goldTarget"] = current->levelOptions.goldTarget;
            level["timerRunning"] = current->EnabledTimer;
            level["ended"] = current->IsEndGameShowed;
            level["moneySpentOnPowerUps"] = current->powerUpController->MoneySpentOnPowerUps();
        }
        return level;
    });
    dump.AddSection("machines", MachinesSection);
    dump.AddSection("plates", PlatesSection);
    dump.AddSection("customers", CustomersSection);
    dump.AddSection("waiters", WaitersSection);
    dump.AddSection("hud", HudSection);
    dump.AddSection("tutorials", TutorialsSection);
    dump.AddSection("board", BoardSection);
}

}  // namespace Brimvale
