#pragma once
// TutorialWorld: the real game scene with a fresh save, for the tutorials' tests. A test
// picks the level templates to play, may mark tutorials as seen before the scene starts,
// and taps things through the same input path a finger uses.

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/tutorials/TutorialWrapper.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/common/GameWorld.h"

namespace Brimvale::tutorial_test {

struct TutorialWorld : ::testing::Test {
    testing_support::GameWorld world;

    LevelManager& Levels() { return LevelManager::Require(); }
    Level& Current() { return *Levels().currentLevel; }
    TutorialManager& Tutorials() { return *TutorialManager::Instance(); }
    ScreenSpaceTextPanel& Overlay() { return *Levels().GetLevelManagerLocalCanvas().screenSpaceTextPanel; }
    TutorialCensorImage& Mask() { return *Overlay().TutorialCensorImageImage; }
    bool MaskShown() { return Mask().gameObject().ActiveInHierarchy(); }
    ProductMachine& Machine(ProductMachineType type) {
        ProductMachine* machine = Current().productMachinesController->GetMachineByType(type);
        if (!machine) throw std::runtime_error("the level has no such machine");
        return *machine;
    }
    bool Armed(TutorialType type) { return Tutorials().GetTutorialByType(type).Armed(); }

    // The save of a player who has already seen these.
    static void Seen(std::initializer_list<TutorialType> types) {
        engine::PlayerPrefs::SetString(TutorialManager::SaveKey,
                                       TutorialWrapper{std::vector<TutorialType>(types)}.ToJson());
    }
    static std::string Stored() { return engine::PlayerPrefs::GetString(TutorialManager::SaveKey, "(none)"); }

    // Builds the game playing these level templates in turn and stops once the first level loaded.
    void Load(const std::vector<std::string>& levelIds) {
        SaveLoadManager::SetLevel(0);
        world.BuildGameScene();
        std::vector<engine::Ref<Level>> levels;
        for (const std::string& id : levelIds) {
            engine::GameObject* level = world.content().Template(id);
            if (!level || !level->GetComponent<Level>()) throw std::runtime_error("no level template " + id);
            levels.emplace_back(level->GetComponent<Level>());
        }
        LevelManager::Instance()->levels = levels;
        world.Step();
    }
    // From a loaded level to play: through the board and the camera flight when it has them.
    void ToPlay() {
        if (Levels().State() == LevelManager::LevelStates::UpgradeSelectPhase &&
            !Current().levelOptions.skipUpgradePart)
            Levels().SkipUpgradeSelectedPhase();
        for (int frame = 0; frame < 120 && Levels().State() != LevelManager::LevelStates::LevelPlaying;
             ++frame)
            world.Step();
        ASSERT_EQ(Levels().State(), LevelManager::LevelStates::LevelPlaying);
    }
    void Play(const std::vector<std::string>& levelIds) {
        Load(levelIds);
        ToPlay();
    }
    // Guests of this level order only these recipes, one order set each.
    void Orders(std::initializer_list<const char*> recipeIds) {
        std::vector<MetaCustomerOrder> sets;
        for (const char* id : recipeIds) {
            const RecipesSO* recipe = world.content().Get<RecipesSO>(id);
            if (!recipe) throw std::runtime_error(std::string("no recipe ") + id);
            sets.push_back({{recipe}});
        }
        Current().customerController->metaRecipes = sets;
    }

    // Steps until the condition holds, at most `seconds`; whether it came.
    template <class Condition>
    bool Until(Condition condition, float seconds = 20.0f) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }

    engine::Vector3 ScreenPointOf(engine::Vector3 point) {
        return Levels().MainCamera->WorldToScreenPoint(point);
    }
    static engine::Vector3 CentreOf(const engine::GameObject& object) {
        if (const auto* box = object.GetComponent<engine::BoxCollider>()) return box->WorldCenter();
        if (const auto* sphere = object.GetComponent<engine::SphereCollider>()) return sphere->WorldCenter();
        return object.transform().Position();
    }
    // A finger's tap on the thing, where it shows on screen.
    void Tap(const engine::GameObject& object) {
        const engine::Vector3 point = ScreenPointOf(CentreOf(object));
        engine::Input& input = world.scene().System<engine::Input>();
        input.InjectPointerDown(0, {point.x, point.y});
        input.InjectPointerUp(0, {point.x, point.y});
        world.Step(2);
    }
    void Tap(ProductMachineType type) { Tap(Machine(type).gameObject()); }
    void TapFirstSlot(ProductMachineType type) {
        Tap(Machine(type).slotsList.front().Clicker().gameObject());
    }
};

}  // namespace Brimvale::tutorial_test
