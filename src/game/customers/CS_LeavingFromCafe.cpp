/*
 * Walks a guest from its seat back to the spawn point and destroys it there. Entering the state
 * starts the walk, gives up the seat and sets the bubble; the Mover's end action then calls Exit.
 * The state has no per-frame work, so the guest stays in the scene until that walk ends.
 */
#include "src/game/customers/CS_LeavingFromCafe.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/movement/Mover.h"

namespace Brimvale {

void CS_LeavingFromCafe::SetCustomer(Brimvale::Customer& customer) {
    Customer = customer;
    customer.ChangeState(CustomerState::LeavingFromCafe);
    // The seat must be found, and its spawn point read, before RemoveCustomer below has the
    // controller free it.
    CustomerSlot* slot = customer.CustomerController().GetSlotByCustomer(customer);
    BRIMVALE_CHECK(slot, "guest '" + customer.gameObject().Name() + "' leaves from no seat");
    customer.Mover()
        .SetMoveSpeed(moveSpeed)
        .SetEndPoint(slot->spawnPos->Position())
        .SetEndAction([this] { Exit(); })
        .StartMove();
    customer.Animator->Play(Brimvale::Customer::WALK_ANIM_NAME);
    customer.RemoveCustomer();
    if (customer.IsAngry())
        customer.CustomerWishList().EnableAngryEmoji();
    else
        customer.CustomerWishList().DisableList();
}

void CS_LeavingFromCafe::Exit() {
    Brimvale::Customer& customer = *Customer;
    customer.scene().Destroy(customer.gameObject());
}

void CS_LeavingFromCafe::Validate(engine::ValidationContext& context) const {
    if (moveSpeed <= 0.0f) context.Error("/moveSpeed", "a guest must walk at a positive speed");
}

void CS_LeavingFromCafe::Describe(engine::Fields<CS_LeavingFromCafe>& f) {
    f("moveSpeed", &CS_LeavingFromCafe::moveSpeed);
}

}  // namespace Brimvale
