#pragma once
// ProductionWorld: a small café for machine tests — a registry with the shared state
// list and templates, a tutorial hub, and one level with a counter (a coffee plate and a
// pancake plate), an automatic coffee machine with two slots and a second one of the same
// type behind it, a pancake machine with five slots, and two normal topping machines. Content is inline; the
// level is in the scene and its first frame has run once Play() has set the machines up.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "src/game/counter/PlateController.h"
#include "src/game/level/Level.h"
#include "src/game/orders/IngredientSO.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale::production_test {

class ProductionWorld {
public:
    ProductionWorld();
    ~ProductionWorld();
    ProductionWorld(const ProductionWorld&) = delete;
    ProductionWorld& operator=(const ProductionWorld&) = delete;

    // The level's first frame (machines and registry start), then the machines' set-up.
    void Play();
    void Step(int frames = 1);
    void Seconds(float seconds);

    // "Coffee", "CoffeeTwin", "Pancake", "Honey", "Straw" under the level's Machines.
    ProductMachine& Machine(const std::string& name) const;
    const IngredientSO* Ingredient(const std::string& name) const;
    const RecipesSO* Recipe(const std::string& name) const;
    // Live products made by that machine, in creation order.
    std::vector<ProductOrder*> Products(const std::string& machine) const;

    engine::AssetDatabase db;
    engine::Scene scene{"Production"};
    Level* level = nullptr;
    PlateController* plates = nullptr;
    ProductMachinesController* machines = nullptr;
    TutorialManager* tutorials = nullptr;

private:
    std::unique_ptr<engine::Resources::Binding> _binding;
};

// The world as a test fixture.
struct ProductionFixture : ::testing::Test, ProductionWorld {};

}  // namespace Brimvale::production_test
