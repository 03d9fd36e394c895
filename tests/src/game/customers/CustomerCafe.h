#pragma once
// CustomerCafe: the real game scene playing a small dining-room level — three seats close
// to their doors, the game's own guest template, tip coin and bubble, a counter without
// plates, no machines and no waiters — so that a test brings every plate itself: it marks
// an order as on its way (as the counter's match does), lets the level credit the price
// and hands the plate over (as a waiter does on arrival). Guests are spawned by the
// level's own controller. The saved level is 8 unless a test says otherwise, so no guest
// is a tutorial guest.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/GoldEarnedText.h"
#include "tests/common/Frames.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {

// How the dining room of a test is set up.
struct CustomerCafeOptions {
    int savedLevel = 8;
    bool skipBoard = true;
    bool tutorialLevel = false;
    int atOnce = 2;
    float spawnTime = 3.0f;
    float levelTime = 100.0f;
    float goldTarget = 1000.0f;
    bool shuffle = false;
    float patienceScale = 1.0f;
    // Order sets as recipe ids, one list per guest.
    std::vector<std::vector<std::string>> orderSets{{"recipes/coffee"}};
    CustomerWaitTimeOptions patience{20.0f, {0.0f, 0.1f, 0.2f, 0.3f}};
};

class CustomerCafe {
public:
    static constexpr const char* kLevel = "test/dining_room";
    // Seats are 2 units from their doors; guests walk at 2.4 units per second.
    static constexpr float kWalk = 1.0f;

    using Options = CustomerCafeOptions;

    explicit CustomerCafe(const Options& options = {}) : world({{"dining_room.json", LevelJson(options)}}) {
        SaveLoadManager::SetLevel(options.savedLevel);
        world.BuildGameScene();
        LevelManager& manager = Manager();
        manager.levels = {RequireTemplate<Level>(kLevel)};
        manager.customerWaitTimeOptions = options.patience;
    }

    // The level loads on the first frame; a level without the board plays 0.2 s later,
    // one with the board when the start button is pressed (and the camera has flown).
    void Play() {
        Step();
        if (!level().levelOptions.skipUpgradePart) Manager().SkipUpgradeSelectedPhase();
        Seconds(1.2f);
        if (Manager().State() != LevelManager::LevelStates::LevelPlaying)
            throw std::runtime_error("the dining room did not start playing");
    }

    // Frames step one by one so that every guest is noted the frame it arrives.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step();
            NoteArrivals();
        }
    }
    void Seconds(float seconds) { Step(testing_support::FramesIn(seconds)); }
    // Steps until the controller has made `count` guests in all (at most `limit` s).
    void UntilSpawned(int count, float limit = 30.0f) {
        for (int frame = 0; controller().TotalSpawnedCustomer() < count; ++frame) {
            if (static_cast<float>(frame) / 60.0f > limit)
                throw std::runtime_error("the guests did not come");
            Step();
        }
    }
    // The guest who came n-th (from 0); throws once it is gone.
    Customer& Guest(int n) {
        Customer* guest =
            n < static_cast<int>(_arrivals.size()) ? _arrivals[static_cast<std::size_t>(n)].Get() : nullptr;
        if (!guest) throw std::runtime_error("guest " + std::to_string(n) + " is not in the café");
        return *guest;
    }
    bool Gone(int n) { return !_arrivals.at(static_cast<std::size_t>(n)); }
    int Arrivals() const { return static_cast<int>(_arrivals.size()); }
    // The n-th guest once it has walked in and waits for its orders.
    Customer& WaitingGuest(int n) {
        UntilSpawned(n + 1);
        Customer& guest = Guest(n);
        Seconds(kWalk);
        if (guest.GetCustomerState() != CustomerState::WaitingOrder)
            throw std::runtime_error("guest " + std::to_string(n) + " is not waiting");
        return guest;
    }

    // The counter has matched a plate of this recipe to the guest; the waiter arrives: the
    // level credits the price, the guest receives the plate.
    void Serve(Customer& guest, const RecipesSO* recipe, float price) {
        for (CustomerOrderData& data : guest.orderData)
            if (data.CustomerOrder.recipe == recipe && !data.CustomerOrder.onTheWay) {
                data.CustomerOrder.onTheWay = true;
                break;
            }
        CustomerSlot* seat = controller().GetSlotByCustomer(guest);
        level().GoldEarnedFromCustomer(price, seat ? seat->customerPos.Get() : nullptr);
        guest.OrderGiven(recipe, price);
    }

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& level() { return *Manager().currentLevel; }
    CustomerController& controller() { return *level().customerController; }
    PlateController& counter() { return *level().plateController; }
    CustomerSlot& Seat(int i) { return controller().slots.at(static_cast<std::size_t>(i)); }
    const RecipesSO* Recipe(const std::string& id) {
        const RecipesSO* recipe = world.content().Get<RecipesSO>(id);
        if (!recipe) throw std::runtime_error("no recipe " + id);
        return recipe;
    }
    std::vector<CoinTip*> Coins() { return world.scene().FindObjectsOfType<CoinTip>(); }
    // Every floating text now showing, in creation order.
    std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        for (GoldEarnedText* text : world.scene().FindObjectsOfType<GoldEarnedText>())
            texts.push_back(text->text->GetText());
        return texts;
    }
    bool Registered(const Customer& guest) {
        for (const engine::Ref<Customer>& ref : counter().customers)
            if (ref.Get() == &guest) return true;
        return false;
    }

    testing_support::GameWorld world;

private:
    void NoteArrivals() {
        for (const engine::Ref<Customer>& ref : controller().customersList)
            if (std::ranges::find(_arrivals, ref) == _arrivals.end()) _arrivals.push_back(ref);
    }

    std::vector<engine::Ref<Customer>> _arrivals;

    static std::string LevelJson(const Options& o) {
        std::string sets;
        for (const auto& set : o.orderSets) {
            std::string recipes;
            for (const std::string& id : set) recipes += (recipes.empty() ? "\"" : ", \"") + id + "\"";
            sets += (sets.empty() ? "" : ", ") + std::string("{\"recipes\": [") + recipes + "]}";
        }
        std::string seats, slots;
        for (int i = 0; i < 3; ++i) {
            const std::string s = "Customers/Seat" + std::to_string(i);
            const std::string x = std::to_string(-2 + 2 * i);
            slots += std::string(i ? ", " : "") + "{\"spawnPos\": \"" + s + "/Spawn\", \"customerPos\": \"" +
                     s + "/Chair\", \"orderPos\": \"" + s + "/Order\", \"tipPos\": \"" + s + "/Tip\"}";
            seats += ",\n  {\"name\": \"Seat" + std::to_string(i) + "\", \"parent\": \"Customers\"}" +
                     ",\n  {\"name\": \"Spawn\", \"parent\": \"" + s + "\", \"position\": [" + x +
                     ", 0, 6]}" + ",\n  {\"name\": \"Chair\", \"parent\": \"" + s + "\", \"position\": [" +
                     x + ", 0, 4], \"rotation\": [0, 180, 0]}" + ",\n  {\"name\": \"Order\", \"parent\": \"" +
                     s + "\", \"position\": [" + x + ", 0, 3.4]}" +
                     ",\n  {\"name\": \"Tip\", \"parent\": \"" + s + "\", \"position\": [" + x +
                     ", 0.9, 3.5]}";
        }
        const auto num = [](float v) { return std::to_string(v); };
        return std::string(R"({"template": "test/dining_room", "objects": [
  {"name": "Level", "components": {
    "Level": {"plateController": "Counter", "powerUpController": "Board", "waiterController": "Waiters",
              "productMachinesController": "Machines", "customerController": "Customers",
              "levelOptions": {"levelTime": )") +
               num(o.levelTime) + R"(, "totalCustomerAtSameTime": )" + std::to_string(o.atOnce) +
               R"(, "goldTarget": )" + num(o.goldTarget) + R"(, "customerSpawnTime": )" + num(o.spawnTime) +
               R"(, "skipUpgradePart": )" + (o.skipBoard ? "true" : "false") + R"(, "tutorialLevel": )" +
               (o.tutorialLevel ? "true" : "false") + R"(}},
    "LevelComboMechanic": {"comboTime": 8, "comboMultipliers": [1, 1.5, 2]}}},
  {"name": "Counter", "components": {"PlateController": {}}},
  {"name": "Board", "components": {"PowerUpController": {}}},
  {"name": "Waiters", "components": {"WaiterController": {}}},
  {"name": "Machines", "components": {"ProductMachinesController": {}}},
  {"name": "Customers", "components": {"CustomerController": {
    "customerToSpawn": {"template": "customers/customer"}, "shuffleMetaList": )" +
               (o.shuffle ? "true" : "false") + R"(, "patienceScale": )" + num(o.patienceScale) + R"(,
    "slots": [)" +
               slots + R"(],
    "metaRecipes": [)" +
               sets + "]}}}" + seats + "\n]}";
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
