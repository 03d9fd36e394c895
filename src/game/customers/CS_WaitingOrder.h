#pragma once
// CS_WaitingOrder: a seated guest waits for its orders. On entry it shows them in its
// bubble, starts its patience in full, starts waiting at the counter (which may match a
// finished plate to it at once) and tells the tutorials a guest came; a tutorial guest's
// patience never runs down.
//
// Every frame: patience above 0 runs down by delta time × _waitTimeReductionSpeed; at or
// below 0 a guest with a waiter on the way or a pancake reserved keeps waiting (patience
// is put back up by 0.1, so it hovers just above empty); otherwise it becomes angry and
// moves on. Each delivery (DoAction) restarts patience in full; the last one moves on.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "src/game/customers/CustomerStateBaseSO.h"
#include "src/game/orders/RecipesSO.h"

namespace Brimvale {

class CS_WaitingOrder : public CustomerStateAsset<CS_WaitingOrder> {
public:
    static constexpr float kHoldStep = 0.1f;

    void SetCustomer(Brimvale::Customer& customer) override;
    void TickUpdate() override;
    void DoAction() override;
    void Exit() override;

    const std::vector<const RecipesSO*>& Recipes() const { return _recipes; }
    float RemainWaitTime() const { return _remainWaitTime; }
    float WaitTimeReductionSpeed() const { return _waitTimeReductionSpeed; }

    static void Describe(engine::Fields<CS_WaitingOrder>&) {}

private:
    std::vector<const RecipesSO*> _recipes;
    float _remainWaitTime = 0.0f;
    float _waitTimeReductionSpeed = 1.0f;
};

}  // namespace Brimvale
