#pragma once
// MS_GiveProductToTresk: a tap on the machine sends its first finished product to a counter
// slot whose plate accepts the machine's ingredient. On arrival the product joins the plate,
// its price the counter slot's, the slot's busy mark is cleared and the plate controller's
// matching pass runs — as after a tap on the product itself.

#include "engine/assets/FieldsFwd.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class ProductOrder;
struct ProductMachineSlot;

class MS_GiveProductToTresk : public MachineState<MS_GiveProductToTresk> {
public:
    static constexpr float kFlightTime = 0.2f;

    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override {}
    void ExitState() override;
    void OnClickSent() override;

    static void Describe(engine::Fields<MS_GiveProductToTresk>&) {}

private:
    ProductMachineSlot* _machineSlot = nullptr;
    engine::Ref<Brimvale::ProductOrder> _productOrder;
};

}  // namespace Brimvale
