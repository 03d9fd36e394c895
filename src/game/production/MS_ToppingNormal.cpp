/*
 * The whole topping happens inside one tap, with no work left for later frames: the plate
 * controller picks the lane, then the topping is made, hung under that lane's pancake and the
 * orders are matched.
 */
#include "src/game/production/MS_ToppingNormal.h"

#include "src/game/counter/PlateController.h"
#include "src/game/orders/MiniShakeAnim.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/ProductMachine.h"

namespace Brimvale {

void MS_ToppingNormal::SetState(Brimvale::ProductMachine& machine) {
    ProductMachine = machine;
}

void MS_ToppingNormal::OnClickSent() {
    // _canClick is false only while the handler below is placing a topping, so it stops just a tap
    // raised from within those calls.
    if (!_canClick) return;
    Brimvale::ProductMachine& machine = *ProductMachine;
    PlateController& plates = machine.LevelPlateController();
    // Choosing the lane already puts the ingredient and its price on the pancake.
    _data = plates.TryAddIngredientToSelectedPancakePlate(machine);
    if (!_data) {  // no pancake waits for this topping
        machine.RefuseTap();
        return;
    }

    Brimvale::ProductOrder& pancake = *_data->ProductMachineSlot->productOrder;
    Brimvale::ProductOrder& topping = machine.InstantiateProduct(machine.transform().Position());
    // Without a holder the pancake itself becomes the parent; kToppingOffset is then measured from
    // that parent, so it is applied after SetParent.
    engine::Transform* holder = pancake.holder ? pancake.holder.Get() : &pancake.transform();
    topping.transform().SetParent(holder, true);
    _canClick = false;
    topping.transform().SetLocalPosition(kToppingOffset);
    _productOrder = topping;

    MachineFeedback::Sound("ItemOnPlate");
    MachineFeedback::LightHaptic();
    plates.AnyCustomerOrderCompleted();
    pancake.MiniShakeAnim().StartShake();
    machine.MiniShakeAnim().StartShake();

    _canClick = true;
    MachineFeedback::GradientProduced(machine.Options().type);
}

}  // namespace Brimvale
