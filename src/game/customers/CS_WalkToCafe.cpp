/*
 * Brings a new guest from the door to its seat and hands it on to waiting. Entering the state
 * configures and starts the Mover; its end action turns the guest to the seat's rotation and calls
 * Exit, which switches to idle and enters the next state.
 */
#include "src/game/customers/CS_WalkToCafe.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/movement/Mover.h"

namespace Brimvale {

void CS_WalkToCafe::SetCustomer(Brimvale::Customer& customer) {
    Customer = customer;
    customer.ChangeState(CustomerState::WalkToCafe);
    CustomerSlot* slot = customer.CustomerController().GetSlotByCustomer(customer);
    BRIMVALE_CHECK(slot, "guest '" + customer.gameObject().Name() + "' walks in without a seat");
    // The end action runs later, so it captures its own reference to the seat, not the slot
    // pointer.
    const engine::Ref<engine::Transform> seat = slot->customerPos;
    customer.Mover()
        .SetMoveSpeed(moveSpeed)
        .SetLookAtState(true)
        .SetEndPoint(seat->Position())
        .SetEndAction([this, seat] {
            Brimvale::Customer& guest = *Customer;
            guest.transform().SetRotation(seat->Rotation());
            Exit();
        })
        .StartMove();
    customer.Animator->Play(Brimvale::Customer::WALK_ANIM_NAME);
}

// Reached on arrival only. A level won during the walk enters the leaving state without this call,
// so the walk animation is not replaced by idle.
void CS_WalkToCafe::Exit() {
    Brimvale::Customer& customer = *Customer;
    customer.Animator->Play(Brimvale::Customer::IDLE_ANIM_NAME);
    customer.SkipNextState();
}

void CS_WalkToCafe::Validate(engine::ValidationContext& context) const {
    if (moveSpeed <= 0.0f) context.Error("/moveSpeed", "a guest must walk at a positive speed");
}

void CS_WalkToCafe::Describe(engine::Fields<CS_WalkToCafe>& f) {
    f("moveSpeed", &CS_WalkToCafe::moveSpeed);
}

}  // namespace Brimvale
