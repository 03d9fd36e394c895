/*
 * Decides what a plate accepts, fills it and ties it to a guest. The counter first asks one of the
 * CanAdd methods, then calls the matching Add method, which appends without checking anything
 * itself. Ingredient order matters throughout, because acceptance compares the plate with the
 * beginning of a recipe.
 */
#include "src/game/counter/Plate.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Brimvale {

bool Plate::CanAddIngredient(const ProductMachineOptions& options,
                             const std::vector<CustomerOrder*>& customersOrders) const {
    if (ingredients.empty()) {
        if (options.type != boundedMachine) return false;
        // A base product always starts an empty plate of its own kind, wanted or not.
        if (options.priority == ProductMachinePriority::Base) return true;
    }
    // Tests a copy with the product already on it, so a refusal leaves the plate unchanged. A
    // plate holding A that is offered B passes if an open order's recipe starts A, B; a recipe B,
    // A does not count.
    std::vector<const IngredientSO*> partial = ingredients;
    partial.push_back(options.ingredient);
    return std::ranges::any_of(customersOrders, [&partial](const CustomerOrder* order) {
        return !order->IsComplete() && StartsWith(order->recipe->orderedIngredients, partial);
    });
}

void Plate::AddIngredient(const IngredientSO* ingredient) {
    ingredients.push_back(ingredient);
}

bool Plate::CanAddIngredients(const std::vector<CustomerOrder*>& customerOrders,
                              const std::vector<const IngredientSO*>& pancakeReadyIngredients) const {
    // Checked before any order is looked at, so a plate that cannot take the pancake reserves
    // nothing.
    if (!ingredients.empty() || boundedMachine != ProductMachineType::Pancake) return false;
    for (CustomerOrder* order : customerOrders) {
        if (order->isReservePancakeMachine) continue;
        if (!MatchesRecipeWithPancakeReadyOne(*order->recipe, pancakeReadyIngredients)) continue;
        // Const for the plate but not for the order: a true result has already claimed it, so the
        // caller must go on to add the pancake.
        order->isReservePancakeMachine = true;
        return true;
    }
    return false;
}

void Plate::AddIngredients(const std::vector<const IngredientSO*>& ings) {
    ingredients.insert(ingredients.end(), ings.begin(), ings.end());
}

bool Plate::MatchesRecipe(const RecipesSO& recipe) const {
    return IngredientsMatch(recipe.orderedIngredients, ingredients);
}

bool Plate::MatchesRecipeWithPancakeReadyOne(const RecipesSO& recipe,
                                             const std::vector<const IngredientSO*>& readyIngs) {
    return IngredientsMatch(recipe.orderedIngredients, readyIngs);
}

bool Plate::StartsWith(std::span<const IngredientSO* const> recipe,
                       std::span<const IngredientSO* const> partial) {
    return IngredientsBeginWith(recipe, partial);
}

void Plate::MatchWithCustomer(Customer& customer, const RecipesSO* recipe) {
    matchedCustomer = customer;
    matchedRecipe = recipe;
}

bool Plate::ShouldCheckWithCustomer() const {
    return AnyIngredients() && !IsBurned() && !matchedCustomer;
}

// Drops the references to the products without destroying the objects; a caller that wants them
// gone must destroy them first.
void Plate::ResetPlate() {
    ingredients.clear();
    onPlateProducts.clear();
    matchedCustomer.Reset();
    matchedWaiter.Reset();
}

void Plate::Describe(engine::Fields<Plate>& f) {
    f("ingredients", &Plate::ingredients);
    f("boundedMachine", &Plate::boundedMachine);
    f("plateBurned", &Plate::plateBurned);
}

}  // namespace Brimvale
