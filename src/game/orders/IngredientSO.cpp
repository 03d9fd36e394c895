/*
 * Binds an ingredient's members to their content keys; ingredientTemplate goes by the shorter key
 * "template".
 */
#include "src/game/orders/IngredientSO.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void IngredientSO::Describe(engine::Fields<IngredientSO>& f) {
    f("ingredientName", &IngredientSO::ingredientName);
    f("template", &IngredientSO::ingredientTemplate);
}

}  // namespace Brimvale
