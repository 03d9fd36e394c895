#pragma once
// CS_EatingMeal: the step between waiting and leaving. There is no eating time: the guest
// moves on to leaving as soon as it gets here.

#include "engine/assets/FieldsFwd.h"
#include "src/game/customers/CustomerStateBaseSO.h"

namespace Brimvale {

class CS_EatingMeal : public CustomerStateAsset<CS_EatingMeal> {
public:
    void SetCustomer(Brimvale::Customer& customer) override;
    void TickUpdate() override {}
    void DoAction() override {}
    void Exit() override;

    static void Describe(engine::Fields<CS_EatingMeal>&) {}
};

}  // namespace Brimvale
