#pragma once
// CustomerWishList: the bubble over a seated guest — one icon cell per open order, three
// patience hearts that drain one after another, and an angry face for a guest who leaves
// unserved. The component sits on the bubble object itself, a child of the guest.
//
// Hearts: heart 0 drains first, over the top band of patience; each band is a quarter of
// the range wide and only the current band's heart is written, so later hearts stay full
// until their band is reached:
//   fill > 0.66   heart 0 = (fill - 0.66) * 4
//   fill > 0.33   heart 1 = (fill - 0.33) * 4
//   fill > 0.10   heart 2 = (fill - 0.10) * 4
//   otherwise     nothing changes
// A guest of a kind (a hurried guest, a critic) wears the kind's badge in the bubble's
// corner. Needs three hearts; fewer is reported when content loads.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "src/game/customers/CustomerWishSingle.h"
#include "src/game/customers/WorldFillSprite.h"

namespace Brimvale {

class CustomerWishList : public engine::Component {
public:
    static constexpr std::size_t kHeartCount = 3;
    // The bubble faces the camera from this world rotation (Euler degrees).
    static constexpr engine::Vector3 kFacingEuler{-58.0f, 180.0f, 0.0f};

    engine::Ref<CustomerWishSingle> customerWishSingle;  // cell template
    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::Transform> hearthsHolder;
    engine::Ref<engine::GameObject> angryEmoji;
    std::vector<engine::Ref<WorldFillSprite>> heartsFillBar;
    engine::Ref<engine::Transform> goldEarnTextSpawnPlace;
    float goldEarnTextTime = 1.0f;
    float cellSpacing = 0.7f;  // world units between neighbouring icon cells
    // The widest the row of cells may be, centre to centre: more dishes sit closer.
    float maxRowSpan = 1.0f;
    engine::Ref<engine::SpriteRenderer> kindBadge;  // optional

    // Made once per guest: cells of an earlier call are forgotten, not destroyed.
    void SetWishList(const std::vector<const RecipesSO*>& recipes);
    // Removes and destroys the first cell showing the recipe; none: nothing happens.
    void WishListElementCompleted(const RecipesSO* recipe);
    // fillAmount is remaining over total patience.
    void UpdateFillBar(float fillAmount);
    void FullFillHearths();
    void EnableList();
    void DisableList();
    void EnableAngryEmoji();
    // The badge of the guest's kind; an empty sprite hides it (a regular guest).
    void ShowKindBadge(const std::string& sprite);

    const std::vector<engine::Ref<CustomerWishSingle>>& WishesList() const { return _wishesList; }

    static void Describe(engine::Fields<CustomerWishList>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    void FaceCamera();
    // Cells sit in a row centred on the holder.
    void LayoutCells();

    std::vector<engine::Ref<CustomerWishSingle>> _wishesList;
};

}  // namespace Brimvale
