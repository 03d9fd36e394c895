#pragma once
// CS_WalkToCafe: a new guest walks from its slot's spawn point to the seat at moveSpeed,
// takes the seat's rotation on arrival and moves on to waiting, idling.

#include "engine/assets/FieldsFwd.h"
#include "src/game/customers/CustomerStateBaseSO.h"

namespace Brimvale {

class CS_WalkToCafe : public CustomerStateAsset<CS_WalkToCafe> {
public:
    float moveSpeed = 2.0f;  // world units per second

    void SetCustomer(Brimvale::Customer& customer) override;
    void TickUpdate() override {}
    void DoAction() override {}
    void Exit() override;

    static void Describe(engine::Fields<CS_WalkToCafe>& f);
    void Validate(engine::ValidationContext& context) const override;
};

}  // namespace Brimvale
