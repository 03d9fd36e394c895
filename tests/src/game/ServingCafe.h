#pragma once
// ServingCafe: the real game scene playing the serving level (the café with its coffee
// machine, griddle, topping and sauce machines and four counter plates), and a player's
// hands for it: taps at the screen point of a world object through the scene's input,
// exactly as a finger or the mouse reaches the game. Guests are made by hand and register
// their orders with the counter as a waiting guest does; the level's own arrivals and its
// waiters are switched off, so that every order in a test is one the test made and matched
// plates stay on the counter.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/waiters/WaiterController.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {

class ServingCafe {
public:
    static constexpr const char* kLevel = "levels/level_serving";
    // Counter slots of the serving level, in search order.
    static constexpr int kCoffeePlate0 = 0, kCoffeePlate1 = 1, kPancakePlate0 = 2, kPancakePlate1 = 3;
    // A flight onto a plate lasts 0.5 s; its end action runs the frame after it arrives.
    static constexpr float kFlight = 0.55f;

    // Extra content (test-only recipes) is loaded after the game's own.
    explicit ServingCafe(const std::vector<engine::ContentFile>& extraContent = {}) : world(extraContent) {}
    // Content of the café's own, for playing a level that has a board: Play changes the
    // level's template so that it skips it.
    explicit ServingCafe(testing_support::GameWorld::OwnContent own) : world(own) {}

    // Loads the serving level (or another level template, played without its board) and
    // plays until its machines are set up. `beforePlay` runs between loading and play,
    // where power-ups change the machines' live options. The level's template is made to
    // skip its board: a level that has one needs the café's own content.
    void Play(const std::function<void(Level&)>& beforePlay = {}, const char* levelId = kLevel) {
        SaveLoadManager::SetLevel(0);
        world.BuildGameScene();
        LevelManager& manager = *LevelManager::Instance();
        Level* played = RequireTemplate<Level>(levelId);
        played->levelOptions.skipUpgradePart = true;
        manager.levels = {played};
        world.Step(2);  // the scene entry loads the level; its machine registry starts a frame later
        level().customerController->metaRecipes.clear();
        level().waiterController->waiterGo = nullptr;
        if (beforePlay) beforePlay(level());
        world.Seconds(0.3f);  // a level without the board starts 0.2 s after loading
        if (manager.State() != LevelManager::LevelStates::LevelPlaying ||
            !level().productMachinesController->MachinesReady())
            throw std::runtime_error("the serving level did not start playing");
    }

    engine::Scene& scene() { return world.scene(); }
    Level& level() { return *LevelManager::Instance()->currentLevel; }
    PlateController& plates() { return *level().plateController; }
    TreskSlot& counterSlot(int index) { return plates().treskSlot.at(static_cast<std::size_t>(index)); }
    Plate& plate(int index) { return counterSlot(index).plate; }
    ProductMachine& machine(ProductMachineType type) {
        ProductMachine* found = level().productMachinesController->GetMachineByType(type);
        if (!found) throw std::runtime_error("the serving level has no machine of that type");
        return *found;
    }
    ProductMachine& coffee() { return machine(ProductMachineType::CoffeeMachine); }
    ProductMachine& griddle() { return machine(ProductMachineType::Pancake); }
    ProductionData& lane(int index) { return *griddle().GetProductionDataByIndex(index); }

    const IngredientSO* ingredient(const std::string& id) {
        return RequireAsset<IngredientSO>("ingredients/" + id);
    }
    const RecipesSO* recipe(const std::string& id) { return RequireAsset<RecipesSO>("recipes/" + id); }
    std::vector<const IngredientSO*> ingredients(std::initializer_list<const char*> ids) {
        std::vector<const IngredientSO*> list;
        for (const char* id : ids) list.push_back(ingredient(id));
        return list;
    }

    // A guest waiting for these recipes with this much patience left, registered with the
    // counter as a guest does when it starts waiting.
    Customer& Guest(std::initializer_list<const char*> recipeIds, float patience) {
        Customer& guest = scene().CreateObject("Guest").AddComponent<Customer>();
        for (const char* id : recipeIds) guest.orderData.emplace_back(recipe(id));
        guest.UpdateCustomerWaitTime(patience);
        plates().AddListToCustomerOrder(guest);
        return guest;
    }

    // --- Where things are on screen ---

    engine::Vector2 ScreenPoint(engine::Vector3 worldPoint) {
        const engine::Camera* camera = engine::Camera::Main(scene());
        if (!camera) throw std::runtime_error("the game scene has no main camera");
        return engine::Vector2(camera->WorldToScreenPoint(worldPoint));
    }
    // The middle of a machine's tap box.
    engine::Vector3 MachinePoint(const ProductMachine& target) {
        const auto* box = target.GetComponent<engine::BoxCollider>();
        if (!box) throw std::runtime_error("machine '" + target.gameObject().Name() + "' has no tap box");
        return target.transform().TransformPoint(box->center);
    }
    // A little above the foot of the product waiting in a machine slot, where it shows.
    engine::Vector3 ProductPoint(const ProductMachineSlot& slot) {
        const ProductOrder* product = slot.productOrder.Get();
        if (!product) throw std::runtime_error("the slot holds no product");
        return product->transform().Position() + engine::Vector3{0.0f, 0.12f, 0.0f};
    }

    // --- The player's hands ---

    // The left mouse button goes down over the point on one frame and up on the next.
    void Click(engine::Vector3 worldPoint) { Click(ScreenPoint(worldPoint)); }
    void Click(engine::Vector2 screenPoint) {
        input().InjectPointerDown(0, screenPoint);
        world.Step();
        input().InjectPointerUp(0, screenPoint);
        world.Step();
    }
    // A finger lands on the point on one frame and lifts on the next.
    void Touch(engine::Vector3 worldPoint) {
        const engine::Vector2 at = ScreenPoint(worldPoint);
        input().InjectTouch(0, engine::TouchPhase::Began, at);
        world.Step();
        input().InjectTouch(0, engine::TouchPhase::Ended, at);
        world.Step();
    }

    // Steps frames until the condition holds; false when it did not within the time.
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }
    // Until the machine's first slot holds a finished product that can be tapped.
    ProductMachineSlot& WaitForProduct(ProductMachine& target, int slotIndex, float maxSeconds) {
        ProductMachineSlot& slot = target.slotsList.at(static_cast<std::size_t>(slotIndex));
        const bool ready = WaitUntil(
            [&] {
                const engine::SphereCollider* collider = slot.Clicker().SphereCollider();
                return slot.isOccupied && slot.productOrder && collider && collider->Enabled();
            },
            maxSeconds);
        if (!ready)
            throw std::runtime_error("machine '" + target.gameObject().Name() + "' made no product in time");
        return slot;
    }
    // A pancake started by a tap on the griddle, which must start this lane (the lowest
    // idle one), and waited for.
    ProductMachineSlot& BakePancake(int laneIndex) {
        Click(MachinePoint(griddle()));
        if (!lane(laneIndex).IsActive)
            throw std::runtime_error("the tap on the griddle did not start that lane");
        return WaitForProduct(griddle(), laneIndex, 6.0f);
    }
    // A tap on a topping machine; the lane whose pancake took the topping, or null when
    // no pancake could.
    ProductionData* Top(ProductMachineType toppingType) {
        std::vector<std::size_t> before;
        for (const ProductionData* each : plates().PancakeSlots)
            before.push_back(each->AddedIngredients.size());
        Click(MachinePoint(machine(toppingType)));
        for (std::size_t i = 0; i < before.size(); ++i)
            if (plates().PancakeSlots[i]->AddedIngredients.size() > before[i])
                return plates().PancakeSlots[i];
        return nullptr;
    }

    std::vector<std::string> PlayedClips() { return world.PlayedSounds(); }

    testing_support::GameWorld world;

private:
    engine::Input& input() { return scene().System<engine::Input>(); }

    template <class T>
    const T* RequireAsset(const std::string& id) {
        const T* asset = world.content().Get<T>(id);
        if (!asset) throw std::runtime_error("no content asset '" + id + "'");
        return asset;
    }
    template <class T>
    T* RequireTemplate(const std::string& id) {
        engine::GameObject* root = world.content().Template(id);
        T* component = root ? root->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no template '" + id + "'");
        return component;
    }
};

}  // namespace Brimvale
