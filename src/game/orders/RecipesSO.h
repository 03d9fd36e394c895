#pragma once
// RecipesSO: one dish a guest can order — the exact sequence of ingredients a plate must
// hold, base product first, then toppings or dips — with its name and a bubble icon per
// visual stage. Also the two matching rules every plate, lane and machine applies.

#include <span>
#include <string>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "src/game/orders/IngredientSO.h"

namespace Brimvale {

class RecipesSO : public engine::DataAsset {
public:
    std::vector<const IngredientSO*> orderedIngredients;
    std::string productName;
    std::vector<std::string> icon;  // atlas sprite per stage

    static void Describe(engine::Fields<RecipesSO>& f);
    void Validate(engine::ValidationContext& context) const override;
};

// Both rules compare ingredient assets by identity, position by position.
// A list matches a recipe when it has the recipe's length and agrees at every position;
// order matters, so the same ingredients in another order do not match.
bool IngredientsMatch(std::span<const IngredientSO* const> recipe, std::span<const IngredientSO* const> list);
// A valid beginning is no longer than the whole and agrees at each of its positions; the
// empty list begins everything.
bool IngredientsBeginWith(std::span<const IngredientSO* const> whole,
                          std::span<const IngredientSO* const> partial);

// Everything one guest will order, in bubble order.
struct MetaCustomerOrder {
    std::vector<const RecipesSO*> recipes;

    static void Describe(engine::Fields<MetaCustomerOrder>& f);
};

}  // namespace Brimvale
