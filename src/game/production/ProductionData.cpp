/*
 * Runs one lane from an empty slot to a finished product and keeps the list of ingredients on it.
 * EnableProduction creates the product and marks the slot busy, TickUpdate grows it, and
 * DisableProduction hands it to the slot and opens the slot for taps. After that, toppings may
 * join: AddIngredient tests nothing itself, so CanAddIngredient must be asked first.
 */
#include "src/game/orders/ProductionData.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/CustomerOrder.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"

namespace Brimvale {

namespace {

// A lane's slot holds a product once one has finished there and while that object exists.
bool HoldsProduct(const ProductionData& lane) {
    return lane.ProductMachineSlot && lane.ProductMachineSlot->productOrder;
}

}  // namespace

// The production time is read once, here, so a later change to the live option does not reach an
// existing lane. It is read through the ProductMachine member, which must therefore stay declared
// before _totalProductionTime.
ProductionData::ProductionData(Brimvale::MiniTimer* timer, Brimvale::ProductMachineSlot& slot,
                               MS_BaseProducerMultiply& owner, int index)
    : Index(index),
      MiniTimer(timer),
      ProductMachineSlot(&slot),
      ProductMachine(owner.ProductMachine),
      state(&owner),
      _totalProductionTime(ProductMachine->currentOption().produceTime) {
    MiniTimer->EnableDisable(false);
}

void ProductionData::EnableProduction() {
    IsActive = true;
    MiniTimer->EnableDisable(true);
    Brimvale::ProductOrder& product =
        ProductMachine->InstantiateProduct(ProductMachineSlot->Clicker().transform().Position());
    product.transform().SetLocalScale(engine::Vector3(0.0f));  // it grows in its slot
    // Adds to the price the template brings: a template at 2 and a live price of 10 give 12. The
    // live price is read for each product, unlike the time.
    product.productPrice += ProductMachine->currentOption().price;
    ProductOrder = product;
    ProductMachineSlot->isBusy = true;
}

void ProductionData::TickUpdate() {
    if (!IsActive) return;
    // Tested before time is added, so finishing comes one tick after the time is reached: with a
    // total of 2.0, a step from 1.99 to 2.01 draws a ratio of 1.005 and the next tick finishes. A
    // total of 0 finishes on the first tick, before the division.
    if (CurrentTime >= _totalProductionTime) {
        DisableProduction();
        return;
    }
    CurrentTime += ProductMachine->time().DeltaTime();
    // In the last frame the ratio can slightly exceed 1.
    const float ratio = CurrentTime / _totalProductionTime;
    MiniTimer->UpdateFillImage(ratio);
    ProductOrder->transform().SetLocalScale(engine::Vector3(1.0f) * ratio);
}

void ProductionData::DisableProduction() {
    CurrentTime = 0.0f;
    // The slot must take the reference before the lane drops its own on the next line.
    ProductMachineSlot->productOrder = ProductOrder;
    ProductOrder.Reset();
    IsActive = false;
    MiniTimer->EnableDisable(false);

    if (engine::SphereCollider* collider = ProductMachineSlot->Clicker().SphereCollider())
        collider->SetEnabled(true);
    ProductMachineSlot->isBusy = false;
    ProductMachineSlot->isOccupied = true;

    // IsActive is already false here, so this lane reads as idle when its owner is called.
    state->TryDisableAnimation();
    // Replaces the whole list, so nothing from an earlier dish remains.
    AddedIngredients = {ProductMachine->Options().ingredient};
    OnSentToPlate = false;
    MachineFeedback::GradientProduced(ProductMachine->Options().type);
}

bool ProductionData::StartsWith(std::span<const IngredientSO* const> recipe,
                                std::span<const IngredientSO* const> partial) {
    return IngredientsBeginWith(recipe, partial);
}

bool ProductionData::ListStartsWith(const std::vector<const IngredientSO*>& source,
                                    const std::vector<const IngredientSO*>& partial) {
    return IngredientsBeginWith(source, partial);
}

bool ProductionData::CanAddIngredient(Brimvale::ProductMachine& toppingMachine,
                                      const std::vector<CustomerOrder*>& customerOrders) const {
    if (IsDipping || OnSentToPlate || IsReserved) return false;
    if (!HoldsProduct(*this)) return false;

    // The list as it would be with the topping on. It is longer than this lane's own list, so the
    // lane cannot count itself among the rivals below.
    std::vector<const IngredientSO*> partial = AddedIngredients;
    partial.push_back(toppingMachine.Options().ingredient);

    const auto demand = std::ranges::count_if(customerOrders, [&](const CustomerOrder* order) {
        return order && !order->completed && !order->onTheWay && order->recipe &&
               StartsWith(order->recipe->orderedIngredients, partial);
    });
    if (demand == 0) return false;

    // Pancakes and plates already heading for such a dish, across the whole level.
    const PlateController& plates = ProductMachine->LevelPlateController();
    // A landed dish can still be named by its slot, but its lane's list was emptied on landing, so
    // it counts as a plate and not as a lane too.
    const auto lanes = std::ranges::count_if(plates.PancakeSlots, [&](const ProductionData* lane) {
        return lane && HoldsProduct(*lane) && ListStartsWith(lane->AddedIngredients, partial);
    });
    const auto counterPlates = std::ranges::count_if(plates.treskSlot, [&](const TreskSlot& slot) {
        return ListStartsWith(slot.plate.ingredients, partial);
    });
    // With 2 open orders for such a dish and 1 already under way, 1 < 2 allows the topping. Once a
    // second has it, 2 < 2 refuses the next.
    return lanes + counterPlates < demand;
}

void ProductionData::AddIngredient(Brimvale::ProductMachine& toppingMachine) {
    AddedIngredients.push_back(toppingMachine.Options().ingredient);
    // Uses the topping's authored base price, not its live option: a product at 12 with a topping
    // of 3 becomes 15. The slot must hold a product.
    ProductMachineSlot->productOrder->productPrice += toppingMachine.Options().basePrice;
    // While this flag is set CanAddIngredient refuses, so clearing it lets the next topping in.
    IsReserved = false;
}

}  // namespace Brimvale
