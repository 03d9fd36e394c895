#pragma once
// RecipesSO: one dish a guest can order — the exact sequence of ingredients a plate must
// hold, base product first, then toppings or dips — with its name and a bubble icon per
// visual stage.

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "src/game/production/IngredientSO.h"

namespace Brimvale {

class RecipesSO : public engine::DataAsset {
public:
    std::vector<const IngredientSO*> orderedIngredients;
    std::string productName;
    std::vector<std::string> icon;  // atlas sprite per stage

    static void Describe(engine::Fields<RecipesSO>& f) {
        f("orderedIngredients", &RecipesSO::orderedIngredients);
        f("productName", &RecipesSO::productName);
        f("icon", &RecipesSO::icon);
    }
    void Validate(engine::ValidationContext& context) const override;
};

// Everything one guest will order, in bubble order.
struct MetaCustomerOrder {
    std::vector<const RecipesSO*> recipes;

    static void Describe(engine::Fields<MetaCustomerOrder>& f) { f("recipes", &MetaCustomerOrder::recipes); }
};

}  // namespace Brimvale
