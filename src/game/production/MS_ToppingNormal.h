#pragma once
// MS_ToppingNormal: the state of a topping machine whose topping shows at once (honey,
// strawberries, blueberries). A tap asks the plate controller for a finished pancake that
// may take the machine's ingredient; when one qualifies, the topping object is made and
// put on the pancake, the matching pass runs and both shake. A tap for which no pancake
// qualifies does nothing. The state never leaves: the machine keeps it for the level.

#include "engine/assets/FieldsFwd.h"
#include "engine/math/Math.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class ProductionData;
class ProductOrder;

class MS_ToppingNormal : public MachineState<MS_ToppingNormal> {
public:
    // Where the topping sits under the pancake's holder.
    static constexpr engine::Vector3 kToppingOffset{0.0f, -0.2f, 0.0f};

    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override {}
    void ExitState() override {}
    void OnClickSent() override;

    // The topping made last and the lane it went to; empty before the first topping.
    Brimvale::ProductOrder* LastTopping() const { return _productOrder.Get(); }
    ProductionData* LastLane() const { return _data; }

    static void Describe(engine::Fields<MS_ToppingNormal>&) {}

private:
    engine::Ref<Brimvale::ProductOrder> _productOrder;
    bool _canClick = true;
    ProductionData* _data = nullptr;
};

}  // namespace Brimvale
