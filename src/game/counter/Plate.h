#pragma once
// Plate: the plate of one counter slot. It collects ingredients in the order they are put
// on it and, once they are exactly the recipe of an open order, is matched to that guest
// until a waiter takes it. Plates are never thrown away: ResetPlate empties one again.
//
// Acceptance:
//   a single product (CanAddIngredient)   an empty plate takes only its boundedMachine's
//       kind, and a base product of that kind always (wanted or not); otherwise the plate
//       plus the product must be a valid beginning of some order not completed — orders
//       already on their way or reserved count here.
//   a whole pancake (CanAddIngredients)   only an empty pancake plate, and only for the
//       first unreserved order whose recipe is exactly the pancake; that order is reserved.

#include <span>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/GameObject.h"
#include "src/core/ProductMachineType.h"
#include "src/game/customers/Customer.h"
#include "src/game/orders/CustomerOrder.h"
#include "src/game/orders/ProductMachineOptions.h"

namespace Brimvale {

class Waiter;

struct Plate {
    std::vector<const IngredientSO*> ingredients;
    std::vector<engine::Ref<engine::GameObject>> onPlateProducts;
    engine::Ref<Customer> matchedCustomer;
    engine::Ref<Waiter> matchedWaiter;
    const RecipesSO* matchedRecipe = nullptr;  // kept after ResetPlate
    ProductMachineType boundedMachine = ProductMachineType::None;
    bool plateBurned = false;  // a burned plate is never matched

    // Of a machine the counter reads only its options (kind, priority, ingredient).
    bool CanAddIngredient(const ProductMachineOptions& machine,
                          const std::vector<CustomerOrder*>& customersOrders) const;
    void AddIngredient(const IngredientSO* ingredient);
    // Reserves the order it finds (the only place a reservation is set).
    bool CanAddIngredients(const std::vector<CustomerOrder*>& customerOrders,
                           const std::vector<const IngredientSO*>& pancakeReadyIngredients) const;
    void AddIngredients(const std::vector<const IngredientSO*>& ings);

    bool MatchesRecipe(const RecipesSO& recipe) const;
    static bool MatchesRecipeWithPancakeReadyOne(const RecipesSO& recipe,
                                                 const std::vector<const IngredientSO*>& readyIngs);
    static bool StartsWith(std::span<const IngredientSO* const> recipe,
                           std::span<const IngredientSO* const> partial);

    void MatchWithCustomer(Customer& customer, const RecipesSO* recipe);
    bool AnyIngredients() const { return !ingredients.empty(); }
    bool IsBurned() const { return plateBurned; }
    // Has ingredients, is not burned and belongs to no guest (a guest who has left reads as none).
    bool ShouldCheckWithCustomer() const;
    // Empties the plate and forgets guest and waiter; the waiter calls it on taking the products.
    void ResetPlate();

    static void Describe(engine::Fields<Plate>& f);
};

}  // namespace Brimvale
