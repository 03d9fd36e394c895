#include "src/game/production/MS_GiveProductToTresk.h"

#include "engine/physics/SphereCollider.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"

namespace Brimvale {

void MS_GiveProductToTresk::SetState(Brimvale::ProductMachine& machine) {
    ProductMachine = machine;
}

void MS_GiveProductToTresk::ExitState() {
    ProductMachine->SkipNextState();
}

void MS_GiveProductToTresk::OnClickSent() {
    Brimvale::ProductMachine& machine = *ProductMachine;
    // The product is looked for before a plate is asked for: choosing a plate already puts
    // the ingredient on it and marks its slot busy, which must not happen for nothing.
    ProductMachineSlot* machineSlot = machine.GetProductSlot();
    Brimvale::ProductOrder* product = machineSlot ? machineSlot->productOrder.Get() : nullptr;
    if (!product) return;
    PlateController& plates = machine.LevelPlateController();
    TreskSlot* counterSlot = plates.TryAddIngredientToSelectedPlate(machine.Options());
    if (!counterSlot) return;
    _machineSlot = machineSlot;

    engine::Ref<PlateController> platesRef = plates;
    engine::Ref<Brimvale::ProductOrder> flying = product;
    engine::Ref<Brimvale::ProductMachine> owner = machine;
    product->Mover()
        .SetEndPoint(counterSlot->slotPos->Position())
        .SetMoveTime(kFlightTime)
        .SetEndAction([platesRef, flying, owner, counterSlot] {
            counterSlot->plate.onPlateProducts.emplace_back(flying->gameObject());
            counterSlot->price += owner->currentOption().price;
            // As after a tap on the product: the plate is settled and may match an order now.
            counterSlot->isBusy = false;
            platesRef->AnyCustomerOrderCompleted();
        });
    product->Mover().StartMove();

    _productOrder = _machineSlot->productOrder;
    _machineSlot->Reset();
    if (engine::SphereCollider* collider = _machineSlot->Clicker().SphereCollider())
        collider->SetEnabled(false);
    ExitState();
}

}  // namespace Brimvale
