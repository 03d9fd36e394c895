/*
 * Builds and updates the bubble that shows a guest's open dishes, patience and anger. SetWishList
 * creates one cell per dish, and WishListElementCompleted takes them away one at a time; both end
 * in LayoutCells, which centres whatever is left. The hearts are driven separately through
 * UpdateFillBar, and EnableAngryEmoji replaces dishes and hearts with the face.
 */
#include "src/game/customers/CustomerWishList.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"

namespace Brimvale {

void CustomerWishList::FaceCamera() {
    // Sets a world rotation, so the guest's own rotation at this moment does not matter. It is not
    // repeated each frame: if the guest turns later, the bubble turns with it.
    transform().SetEulerAnglesWorld(kFacingEuler);
}

void CustomerWishList::SetWishList(const std::vector<const RecipesSO*>& recipes) {
    FaceCamera();
    gameObject().SetActive(true);
    hearthsHolder->gameObject().SetActive(true);
    _wishesList.clear();
    // Entries must not be null, since SetWish reads the recipe's icons. A dish ordered twice gets
    // two cells.
    for (const RecipesSO* recipe : recipes) {
        CustomerWishSingle& cell = scene().Instantiate(*customerWishSingle, holder.Get());
        cell.SetWish(recipe);
        _wishesList.emplace_back(cell);
    }
    // Placed after the loop because the spacing depends on the final number of cells.
    LayoutCells();
}

void CustomerWishList::WishListElementCompleted(const RecipesSO* recipe) {
    // Compares recipe pointers and skips cells that no longer exist. With two cells for the same
    // dish, one delivery removes only the first.
    const auto found = std::ranges::find_if(
        _wishesList,
        [recipe](const engine::Ref<CustomerWishSingle>& cell) { return cell && cell->recipe == recipe; });
    if (found == _wishesList.end()) return;
    // The reference is taken before the erase, which invalidates the iterator.
    CustomerWishSingle& cell = **found;
    _wishesList.erase(found);
    scene().Destroy(cell.gameObject());
    LayoutCells();
}

void CustomerWishList::UpdateFillBar(float fillAmount) {
    // Each band is a quarter of the range wide; bands below 0.1 leave the last heart as it is.
    struct Band {
        float floor;
        std::size_t heart;
    };
    static constexpr Band kBands[] = {{0.66f, 0}, {0.33f, 1}, {0.1f, 2}};
    // Bands run from high to low and the first one exceeded wins. A fill of 0.5 misses 0.66,
    // passes 0.33 and sets heart 1 to (0.5 - 0.33) * 4 = 0.68.
    for (const Band& band : kBands) {
        if (fillAmount > band.floor) {
            heartsFillBar[band.heart]->SetFillAmount((fillAmount - band.floor) * 4.0f);
            return;
        }
    }
}

// UpdateFillBar writes at most one heart per call, so hearts drained in other bands come back only
// through this.
void CustomerWishList::FullFillHearths() {
    for (const engine::Ref<WorldFillSprite>& heart : heartsFillBar) heart->SetFillAmount(1.0f);
}

void CustomerWishList::EnableList() {
    gameObject().SetActive(true);
}

void CustomerWishList::DisableList() {
    gameObject().SetActive(false);
}

// No method here shows the holder again or hides the face; EnableList only activates the bubble
// object.
void CustomerWishList::EnableAngryEmoji() {
    holder->gameObject().SetActive(false);
    hearthsHolder->gameObject().SetActive(false);
    angryEmoji->SetActive(true);
    FaceCamera();
}

void CustomerWishList::ShowKindBadge(const std::string& sprite) {
    engine::SpriteRenderer* badge = kindBadge.Get();
    if (!badge) return;  // a bubble without a corner for badges shows only the dishes
    badge->sprite = sprite;
    badge->gameObject().SetActive(!sprite.empty());
}

void CustomerWishList::LayoutCells() {
    const float gaps = static_cast<float>(_wishesList.size()) - 1.0f;
    // Three cells with the default sizes get min(0.7, 1.0 / 2) = 0.5 and sit at -0.5, 0 and 0.5;
    // two keep 0.7 and sit at -0.35 and 0.35. A single cell has no gaps, which avoids the division
    // and puts it at 0.
    const float spacing = gaps > 0.0f ? std::min(cellSpacing, maxRowSpan / gaps) : cellSpacing;
    const float first = -0.5f * spacing * gaps;
    for (std::size_t i = 0; i < _wishesList.size(); ++i)
        if (CustomerWishSingle* cell = _wishesList[i].Get())
            cell->transform().SetLocalPosition({first + spacing * static_cast<float>(i), 0.0f, 0.0f});
}

void CustomerWishList::Validate(engine::ValidationContext& context) const {
    if (!customerWishSingle) context.Error("/customerWishSingle", "the bubble needs its icon cell template");
    if (!holder) context.Error("/holder", "the bubble needs a holder for its icon cells");
    if (!hearthsHolder) context.Error("/hearthsHolder", "the bubble needs a holder for its hearts");
    if (!angryEmoji) context.Error("/angryEmoji", "the bubble needs its angry face");
    // UpdateFillBar indexes hearts 0 to 2 without a bounds check, so it relies on this count.
    if (heartsFillBar.size() != kHeartCount)
        context.Error("/heartsFillBar",
                      "the bubble needs exactly " + std::to_string(kHeartCount) + " hearts");
    for (std::size_t i = 0; i < heartsFillBar.size(); ++i)
        if (!heartsFillBar[i])
            context.Error("/heartsFillBar/" + std::to_string(i), "a heart may not be null");
}

void CustomerWishList::Describe(engine::Fields<CustomerWishList>& f) {
    using W = CustomerWishList;
    f("customerWishSingle", &W::customerWishSingle);
    f("holder", &W::holder);
    f("hearthsHolder", &W::hearthsHolder);
    f("angryEmoji", &W::angryEmoji);
    f("heartsFillBar", &W::heartsFillBar);
    f("goldEarnTextSpawnPlace", &W::goldEarnTextSpawnPlace);
    f("goldEarnTextTime", &W::goldEarnTextTime);
    f("cellSpacing", &W::cellSpacing);
    f("maxRowSpan", &W::maxRowSpan);
    f("kindBadge", &W::kindBadge);
}

}  // namespace Brimvale
