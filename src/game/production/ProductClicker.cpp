/*
 * Once SetUpClicker has bound a slot and a machine, a tap asks the plate controller for a counter
 * slot and SendTo starts the flight there. SendTo also frees the machine slot straight away, while
 * the plate's product list, price and order matching wait for the landing callback. The callback
 * therefore works from what it captured, not from the machine slot.
 */
#include "src/game/production/ProductClicker.h"
#include "engine/core/Check.h"
#include "src/game/production/MachineFeedback.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/RefusedShake.h"
#include "src/services/HapticManager.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

// The collider is kept once found. If there is none, the next call searches again and the result
// is null, which callers have to test.
engine::SphereCollider* ProductClicker::SphereCollider() {
    if (!_sphereCollider) _sphereCollider = GetComponent<engine::SphereCollider>();
    return _sphereCollider.Get();
}

// The slot is kept by address, so it must stay in place for as long as this tap target is bound to
// it.
void ProductClicker::SetUpClicker(ProductMachineSlot& slot, ProductMachine& owner, int index) {
    boundedSlot = &slot;
    machine = &owner;
    _slotIndex = index;
}

ProductOrder* ProductClicker::LastSentProduct() const {
    return _productOrder.Get();
}

void ProductClicker::ClickDetected() {
    OnClicked();
}

void ProductClicker::OnClicked() {
    // Checked before the plate controller is asked, because a successful choice already changes
    // the plate and there must be a product to follow it.
    if (!boundedSlot || !boundedSlot->isOccupied || !boundedSlot->productOrder) return;
    ProductMachine& owner = BoundMachine();
    // On success the machine's ingredient is already on the chosen plate.
    TreskSlot* counterSlot = owner.LevelPlateController().TryAddIngredientToSelectedPlate(owner.Options());
    if (!counterSlot) {  // no plate may take it: the product stays for a later tap, and says so
        RefusedShake::Shake(boundedSlot->productOrder->gameObject());
        return;
    }
    ProductOrder& product = *boundedSlot->productOrder;
    // SendTo resets the machine slot before the landing, so the callback holds its own references
    // to machine and product. The counter slot is a plain pointer and has to outlive the flight.
    // The price is read on landing, so a change of the machine's option during the flight counts.
    SendTo(product, *counterSlot,
           [ownerRef = engine::Ref<ProductMachine>(&owner), productRef = engine::Ref<ProductOrder>(&product),
            counterSlot] {
               ProductMachine& landedOwner = *ownerRef;
               PutOnPlate(*productRef, *counterSlot);
               counterSlot->price += landedOwner.currentOption().price;
               FinishLanding(landedOwner, *counterSlot);
           });
}

// The failing check must not return, since no machine is left to give back after it.
ProductMachine& ProductClicker::BoundMachine() const {
    if (ProductMachine* owner = machine.Get()) return *owner;
    BRIMVALE_CHECK(false, "tap target '" + gameObject().Name() + "' has no machine: it was never set up");
}

void ProductClicker::SendTo(ProductOrder& product, TreskSlot& counterSlot, std::function<void()> landing) {
    ProductMachine& owner = BoundMachine();
    const engine::Transform* landingPlace = counterSlot.slotPos.Get();
    BRIMVALE_CHECK(landingPlace, "a counter slot of the level has no slotPos to land on");

    product.ShowProduct();
    MachineFeedback::ProductOrderClicked(owner.Options().type);
    product.Mover()
        .SetCurveState(true)
        .SetEndPoint(landingPlace->Position() + kLandingOffset)
        .SetMoveTime(kFlightTime)
        .SetLookAtState(false)
        .SetEndAction(std::move(landing))
        .StartMove();
    if (auto* haptics = GameAssets::Scripts::HapticManager::Instance())
        haptics->HapticFeedback(GameAssets::Scripts::HapticType::Light);

    // Stored before the reset, so LastSentProduct can still name the product once the slot has let
    // go of it.
    _productOrder = boundedSlot->productOrder;
    boundedSlot->Reset();
    // An empty slot cannot be tapped: each product is sent once.
    if (engine::SphereCollider* collider = SphereCollider()) collider->SetEnabled(false);
    // Told last, with the slot already freed: an automatic machine waiting for room can begin its
    // next run from here.
    owner.OnProducedElementClicked();
}

void ProductClicker::PutOnPlate(ProductOrder& product, TreskSlot& counterSlot) {
    counterSlot.plate.onPlateProducts.emplace_back(&product.gameObject());
}

// The product and its price must be on the counter slot before this runs, and the busy mark is
// cleared before the matching pass, so that the pass sees a settled plate.
void ProductClicker::FinishLanding(const ProductMachine& owner, TreskSlot& counterSlot) {
    SoundManager::Cue("ItemOnPlate");
    counterSlot.isBusy = false;
    owner.LevelPlateController().AnyCustomerOrderCompleted();
    MachineFeedback::ProductOrderSent(owner.Options().type);
}

}  // namespace Brimvale
