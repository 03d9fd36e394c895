#include "src/boot/GameContent.h"

#include <stdexcept>

#include "engine/app/SceneManager.h"
#include "engine/app/StateDump.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/Scene.h"
#include "src/core/CoreTypes.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/FlowTypes.h"
#include "src/game/flow/LevelManager.h"
#include "src/game/movement/MovementTypes.h"
#include "src/services/CameraTypes.h"
#include "src/services/ServicesTypes.h"

namespace Brimvale {

void RegisterGameTypes(engine::AssetDatabase& database) {
    engine::RegisterEngineComponents(database.componentTypes());
    RegisterCoreTypes(database);
    RegisterCameraTypes(database);
    RegisterServicesTypes(database);
    RegisterMovementTypes(database);
    RegisterFlowTypes(database);
}

void AddGameScenes(engine::SceneManager& scenes, const engine::AssetDatabase& database) {
    scenes.AddScene("Boot", [](engine::Scene&) {});
    scenes.AddScene("Game", [&database](engine::Scene& scene) {
        engine::GameObject* game = database.Template(kGameSceneTemplate);
        if (!game) throw std::runtime_error(std::string("the content has no template '") + kGameSceneTemplate + "'");
        scene.Instantiate(*game);
    });
}

namespace {

const char* StateName(LevelManager::LevelStates state) {
    switch (state) {
        case LevelManager::LevelStates::Idle: return "Idle";
        case LevelManager::LevelStates::LevelLoaded: return "LevelLoaded";
        case LevelManager::LevelStates::UpgradeSelectPhase: return "UpgradeSelectPhase";
        case LevelManager::LevelStates::UpgradeToGameplayPhase: return "UpgradeToGameplayPhase";
        case LevelManager::LevelStates::LevelPlaying: return "LevelPlaying";
    }
    return "?";
}

}  // namespace

void AddGameStateSections(engine::StateDump& dump) {
    dump.AddSection("save", [](engine::Scene&) {
        return nlohmann::json{{"money", SaveLoadManager::GetMoney(100.0f)}, {"level", SaveLoadManager::GetLevel()}};
    });
    dump.AddSection("level", [](engine::Scene&) -> nlohmann::json {
        LevelManager* manager = LevelManager::Instance();
        if (!manager) return nullptr;
        nlohmann::json level{{"state", StateName(manager->State())}, {"levelNumber", manager->CurrentLevelIndex()}};
        if (const Level* current = manager->currentLevel.Get()) {
            level["template"] = current->gameObject().Name();
            level["remainTime"] = current->GetRemainTime();
            level["earnedGold"] = current->EarnedGold();
            level["goldTarget"] = current->levelOptions.goldTarget;
            level["timerRunning"] = current->EnabledTimer;
            level["ended"] = current->IsEndGameShowed;
        }
        return level;
    });
}

}  // namespace Brimvale
