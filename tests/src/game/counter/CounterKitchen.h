#pragma once
// CounterKitchen: a small café for counter tests — ingredients, dishes, one machine of
// each kind needed, a plate controller, and guests made with their orders and patience.
// Machines sit under an inactive root: only their options matter to the counter, and
// they never start.

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/Customer.h"
#include "src/game/level/Level.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/production/ProductMachine.h"

namespace testing_support {

inline Brimvale::RecipesSO Recipe(std::initializer_list<const Brimvale::IngredientSO*> ingredients) {
    Brimvale::RecipesSO recipe;
    recipe.orderedIngredients = ingredients;
    return recipe;
}

inline Brimvale::ProductMachineOptions Options(Brimvale::ProductMachineType type,
                                               Brimvale::ProductMachinePriority priority,
                                               const Brimvale::IngredientSO* ingredient) {
    Brimvale::ProductMachineOptions options;
    options.type = type;
    options.priority = priority;
    options.ingredient = ingredient;
    return options;
}

struct CounterKitchen {
    using Type = Brimvale::ProductMachineType;
    using Priority = Brimvale::ProductMachinePriority;

    engine::Scene scene;
    Brimvale::IngredientSO coffee, pancake, honey, strawberry;

    Brimvale::RecipesSO coffeeDish = Recipe({&coffee});
    Brimvale::RecipesSO doubleCoffee = Recipe({&coffee, &coffee});
    Brimvale::RecipesSO plainPancake = Recipe({&pancake});
    Brimvale::RecipesSO honeyPancake = Recipe({&pancake, &honey});
    Brimvale::RecipesSO strawberryPancake = Recipe({&pancake, &strawberry});
    Brimvale::RecipesSO honeyStrawberryPancake = Recipe({&pancake, &honey, &strawberry});

    Brimvale::ProductMachineOptions coffeeOptions = Options(Type::CoffeeMachine, Priority::Base, &coffee);
    Brimvale::ProductMachineOptions pancakeOptions = Options(Type::Pancake, Priority::Base, &pancake);
    Brimvale::ProductMachineOptions honeyOptions = Options(Type::Honey, Priority::Toppings, &honey);
    Brimvale::ProductMachineOptions strawberryOptions = Options(Type::Straw, Priority::Toppings, &strawberry);

    engine::GameObject& levelRoot = Inactive(scene.CreateObject("Level"));
    Brimvale::Level& level = levelRoot.AddComponent<Brimvale::Level>();
    engine::GameObject& machines = scene.CreateObject("Machines", &levelRoot.transform());
    Brimvale::ProductMachine& coffeeMachine = Machine(coffeeOptions);
    Brimvale::ProductMachine& pancakeMachine = Machine(pancakeOptions);
    Brimvale::ProductMachine& honeyMachine = Machine(honeyOptions);
    Brimvale::ProductMachine& strawberryMachine = Machine(strawberryOptions);

    Brimvale::PlateController& controller =
        scene.CreateObject("Counter").AddComponent<Brimvale::PlateController>();
    int raised = 0;  // OnCustomerOrderCompleted
    engine::ScopedConnection counting = controller.OnCustomerOrderCompleted.Add([this] { ++raised; });

    CounterKitchen() { level.plateController = controller; }

    // Slots are authored once, before play; pointers into the list stay valid afterwards.
    void SetSlots(std::initializer_list<Type> boundTo) {
        for (Type type : boundTo) {
            Brimvale::TreskSlot slot;
            slot.plate.boundedMachine = type;
            controller.treskSlot.push_back(slot);
        }
    }
    Brimvale::TreskSlot& Slot(std::size_t i) { return controller.treskSlot.at(i); }
    Brimvale::Plate& PlateOf(std::size_t i) { return Slot(i).plate; }

    // A guest who has not started waiting yet: its orders, in bubble order, and its patience.
    Brimvale::Customer& Guest(const std::vector<const Brimvale::RecipesSO*>& orders, float patience) {
        auto& customer = scene.CreateObject("Guest").AddComponent<Brimvale::Customer>();
        for (const Brimvale::RecipesSO* recipe : orders) customer.orderData.emplace_back(recipe);
        customer.UpdateCustomerWaitTime(patience);
        return customer;
    }
    // A guest registered with the counter, bypassing the pass that registration runs.
    Brimvale::Customer& Waiting(const std::vector<const Brimvale::RecipesSO*>& orders, float patience) {
        Brimvale::Customer& customer = Guest(orders, patience);
        controller.customers.emplace_back(customer);
        return customer;
    }
    static Brimvale::CustomerOrder& Order(Brimvale::Customer& customer, std::size_t i) {
        return customer.orderData.at(i).CustomerOrder;
    }

    // A lane of the pancake machine, registered with the counter. With ingredients it holds
    // a finished pancake of them; without, its slot is empty.
    Brimvale::ProductionData& Lane(std::vector<const Brimvale::IngredientSO*> added) {
        pancakeState.ProductMachine = pancakeMachine;
        Brimvale::ProductMachineSlot& slot = laneSlots.emplace_back();
        auto& dial = scene.CreateObject("Dial").AddComponent<Brimvale::MiniTimer>();
        const int index = static_cast<int>(lanes.size());
        auto& lane =
            *lanes.emplace_back(std::make_unique<Brimvale::ProductionData>(&dial, slot, pancakeState, index));
        if (!added.empty()) {
            slot.productOrder = scene.CreateObject("Pancake").AddComponent<Brimvale::ProductOrder>();
            slot.isOccupied = true;
            lane.AddedIngredients = std::move(added);
        }
        controller.AddPancakeProductionDataToList(&lane);
        return lane;
    }

private:
    Brimvale::MS_BaseProducerMultiply pancakeState;
    std::deque<Brimvale::ProductMachineSlot> laneSlots;  // lanes point into it
    std::vector<std::unique_ptr<Brimvale::ProductionData>> lanes;

    static engine::GameObject& Inactive(engine::GameObject& object) {
        object.SetActive(false);
        return object;
    }
    Brimvale::ProductMachine& Machine(const Brimvale::ProductMachineOptions& options) {
        auto& machine =
            scene.CreateObject("Machine", &machines.transform()).AddComponent<Brimvale::ProductMachine>();
        machine.ProductMachineOptions = &options;
        return machine;
    }
};

}  // namespace testing_support
