/*
 * Checks the two list comparisons behind recipes, a full match and a valid beginning, with one
 * table run through both functions. Ingredients count as the same only when they are the same
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/orders/RecipesSO.h"

namespace Brimvale {
namespace {

TEST(RecipeMatching, ExactMatchAndValidBeginningCompareIdentitiesPositionByPosition) {
    IngredientSO pancake, honey, strawberry;
    IngredientSO otherHoney;  // same name, another asset
    pancake.ingredientName = "pancake";
    // Two assets share a name, so a comparison by name would wrongly accept the row that swaps
    // them.
    honey.ingredientName = otherHoney.ingredientName = "honey";
    using List = std::vector<const IngredientSO*>;
    struct Case {
        std::string name;
        List recipe;
        List list;
        bool matches;
        // Asks whether the list begins the recipe, not the other way round: pancake and honey
        // begin pancake, honey, strawberry without matching it. A full match is also a beginning.
        bool begins;
    };
    const std::vector<Case> cases = {
        {"the dish itself", {&pancake, &honey}, {&pancake, &honey}, true, true},
        {"a beginning of a longer dish", {&pancake, &honey, &strawberry}, {&pancake, &honey}, false, true},
        {"the same ingredients in another order",
         {&pancake, &honey, &strawberry},
         {&honey, &pancake},
         false,
         false},
        {"longer than the dish", {&pancake}, {&pancake, &honey}, false, false},
        {"an equally named other asset", {&pancake, &honey}, {&pancake, &otherHoney}, false, false},
        {"nothing begins every dish", {&pancake, &honey}, {}, false, true},
        {"an empty recipe matches an empty list", {}, {}, true, true},
        {"an empty recipe matches nothing else", {}, {&pancake}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IngredientsMatch(c.recipe, c.list), c.matches) << c.name;
        EXPECT_EQ(IngredientsBeginWith(c.recipe, c.list), c.begins) << c.name;
    }
}

}  // namespace
}  // namespace Brimvale
