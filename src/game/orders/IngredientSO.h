#pragma once
// IngredientSO: one ingredient (coffee, pancake, honey, a sauce). Plates and recipes compare
// ingredients by asset identity only; the name is for designers and state dumps.

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class IngredientSO : public engine::DataAsset {
public:
    std::string ingredientName;
    engine::Ref<engine::GameObject> ingredientTemplate;

    static void Describe(engine::Fields<IngredientSO>& f);
};

}  // namespace Brimvale
