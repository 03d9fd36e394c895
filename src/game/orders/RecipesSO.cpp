/*
 * Checks a recipe's ingredient list and compares such lists with what has been put together so
 * far. Both comparisons work on spans of pointers and neither copies nor changes a list.
 */
#include "src/game/orders/RecipesSO.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"

namespace Brimvale {

void RecipesSO::Validate(engine::ValidationContext& context) const {
    // An empty recipe would match an empty list, since two empty ranges are equal.
    if (orderedIngredients.empty())
        context.Error("/orderedIngredients", "a recipe needs at least one ingredient");
    for (std::size_t i = 0; i < orderedIngredients.size(); ++i)
        if (!orderedIngredients[i])
            context.Error("/orderedIngredients/" + std::to_string(i), "an ingredient may not be null");
}

bool IngredientsMatch(std::span<const IngredientSO* const> recipe,
                      std::span<const IngredientSO* const> list) {
    return std::ranges::equal(recipe, list);
}

bool IngredientsBeginWith(std::span<const IngredientSO* const> whole,
                          std::span<const IngredientSO* const> partial) {
    // The size test must come first, because first(n) is undefined when n exceeds the span's size.
    // Three entries against a whole of two stop there; one entry is compared with the whole's
    // first alone.
    return partial.size() <= whole.size() && std::ranges::equal(partial, whole.first(partial.size()));
}

void RecipesSO::Describe(engine::Fields<RecipesSO>& f) {
    f("orderedIngredients", &RecipesSO::orderedIngredients);
    f("productName", &RecipesSO::productName);
    f("icon", &RecipesSO::icon);
}

void MetaCustomerOrder::Describe(engine::Fields<MetaCustomerOrder>& f) {
    f("recipes", &MetaCustomerOrder::recipes);
}

}  // namespace Brimvale
