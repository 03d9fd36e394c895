/*
 * Checks that a recipe has ingredients and that none is null.
 */
#include "src/game/customers/RecipesSO.h"

#include "engine/assets/ValidationContext.h"

namespace Brimvale {

void RecipesSO::Validate(engine::ValidationContext& context) const {
    if (orderedIngredients.empty()) context.Error("/orderedIngredients", "a recipe needs at least one ingredient");
    // The index goes into the error path, so a null third ingredient is reported at
    // /orderedIngredients/2.
    for (std::size_t i = 0; i < orderedIngredients.size(); ++i)
        if (!orderedIngredients[i])
            context.Error("/orderedIngredients/" + std::to_string(i), "an ingredient may not be null");
}

}  // namespace Brimvale
