#include "src/game/production/ProductClickerPancake.h"

#include <string>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/RefusedShake.h"

namespace Brimvale {

namespace {

// A lane that sent a pancake lives as long as its machine, so it is there when it lands.
ProductionData& Lane(ProductMachine& owner, int index) {
    if (ProductionData* lane = owner.GetProductionDataByIndex(index)) return *lane;
    BRIMVALE_CHECK(false,
                   "machine '" + owner.gameObject().Name() + "' lost its lane " + std::to_string(index));
}

}  // namespace

void ProductClickerPancake::ClickDetected() {
    OnClickedPancake();
}

void ProductClickerPancake::OnClickedPancake() {
    if (!boundedSlot || !boundedSlot->isOccupied || !boundedSlot->productOrder) return;
    ProductMachine& owner = BoundMachine();
    ProductionData* lane = owner.GetProductionDataByIndex(_slotIndex);
    if (!lane) return;
    // Only a complete dish leaves the lane: an empty pancake plate and an unreserved order
    // whose recipe is exactly these ingredients, which the plate controller then reserves.
    TreskSlot* counterSlot = owner.LevelPlateController().TryAddGradientsToPlate(lane->AddedIngredients);
    if (!counterSlot) {
        RefusedShake::Shake(boundedSlot->productOrder->gameObject());
        return;
    }
    lane->OnSentToPlate = true;
    SendTo(*boundedSlot->productOrder, *counterSlot,
           [ownerRef = engine::Ref<ProductMachine>(&owner), productRef = boundedSlot->productOrder,
            index = _slotIndex, counterSlot] {
               ProductMachine& landedOwner = *ownerRef;
               ProductionData& landedLane = Lane(landedOwner, index);
               PutOnPlate(*productRef, *counterSlot);
               // The pancake carries its whole price: the machine's plus every topping's.
               counterSlot->price = landedLane.ProductMachineSlot->productOrder->productPrice;
               FinishLanding(landedOwner, *counterSlot);
               // The lane gets its base ingredient again when its next pancake is finished.
               landedLane.AddedIngredients.clear();
           });
}

}  // namespace Brimvale
