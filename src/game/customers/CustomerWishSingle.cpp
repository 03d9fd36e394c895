/*
 * Fills one cell of the wish bubble with the dish's picture for the running level's stage.
 */
#include "src/game/customers/CustomerWishSingle.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Log.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

void CustomerWishSingle::SetWish(const RecipesSO* recipesSo) {
    // Stored before the stage check, so WishListElementCompleted can still find and remove a cell
    // that has no icon.
    recipe = recipesSo;
    // Needs a level manager, unlike the controller, which can run without one.
    const int stage = LevelManager::Require().CurrentLevelStageIndex();
    if (stage < 0 || static_cast<std::size_t>(stage) >= recipesSo->icon.size()) {
        engine::Log::Error("recipe '" + recipesSo->AssetId() + "' has no icon for stage " +
                           std::to_string(stage));
        return;
    }
    image->sprite = recipesSo->icon[static_cast<std::size_t>(stage)];
}

void CustomerWishSingle::Validate(engine::ValidationContext& context) const {
    if (!image) context.Error("/image", "an icon cell needs the sprite that shows the dish");
}

// recipe is left out because SetWish assigns it during play.
void CustomerWishSingle::Describe(engine::Fields<CustomerWishSingle>& f) {
    f("image", &CustomerWishSingle::image);
}

}  // namespace Brimvale
