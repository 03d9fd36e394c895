#pragma once
// CustomerWishSingle: one icon cell of a guest's wish bubble, showing one ordered dish in
// the running level's visual stage.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/orders/RecipesSO.h"

namespace Brimvale {

class CustomerWishSingle : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> image;
    const RecipesSO* recipe = nullptr;

    // Shows recipe.icon[stage of the running level] and remembers the recipe. A recipe
    // without an icon for that stage is a content fault: logged, and the cell stays blank.
    void SetWish(const RecipesSO* recipesSo);

    static void Describe(engine::Fields<CustomerWishSingle>& f);
    void Validate(engine::ValidationContext& context) const;
};

}  // namespace Brimvale
