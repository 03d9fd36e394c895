#pragma once
// CS_LeavingFromCafe: the guest walks back to its slot's spawn point at moveSpeed and is
// destroyed there. On entry it gives up its seat (the controller frees it and the counter
// forgets the guest) and its bubble shows the angry face for a guest who ran out of
// patience, or hides for a content one. Entered directly, without leaving the state the
// guest was in, when the level is won: a walk still running just turns for the door.

#include "engine/assets/FieldsFwd.h"
#include "src/game/customers/CustomerStateBaseSO.h"

namespace Brimvale {

class CS_LeavingFromCafe : public CustomerStateAsset<CS_LeavingFromCafe> {
public:
    float moveSpeed = 2.0f;  // world units per second

    void SetCustomer(Brimvale::Customer& customer) override;
    void TickUpdate() override {}
    void DoAction() override {}
    void Exit() override;

    static void Describe(engine::Fields<CS_LeavingFromCafe>& f);
    void Validate(engine::ValidationContext& context) const override;
};

}  // namespace Brimvale
