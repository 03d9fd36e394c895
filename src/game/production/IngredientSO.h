#pragma once
// IngredientSO: one ingredient (coffee, pancake, honey, a sauce). Plates and recipes compare
// ingredients by asset identity only; the name is for designers and state dumps.

#include <string>

#include "engine/assets/Fields.h"

namespace Brimvale {

class IngredientSO : public engine::DataAsset {
public:
    std::string ingredientName;
    engine::Ref<engine::GameObject> ingredientTemplate;

    static void Describe(engine::Fields<IngredientSO>& f) {
        f("ingredientName", &IngredientSO::ingredientName);
        f("template", &IngredientSO::ingredientTemplate);
    }
};

}  // namespace Brimvale
