/*
 * Entering the state at once runs the tap handler, which takes an empty slot, makes the product
 * and starts its flight. The mover's end action then calls ProductSent, which hands the product to
 * the slot and leaves through ExitState. _slot and _createProductEnum carry the run between these
 * calls, so a tap or a second entry during the flight changes nothing.
 */
#include "src/game/production/MS_CreateProduct.h"

#include "engine/assets/Fields.h"
#include "engine/physics/SphereCollider.h"
#include "src/game/orders/ProductOrder.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ProductMachine.h"

namespace Brimvale {

namespace {

// Automatic topping machines drop their product into its slot almost at once.
constexpr float kAutoToppingMoveTime = 0.05f;

}  // namespace

void MS_CreateProduct::SetState(Brimvale::ProductMachine& machine) {
    ProductMachine = machine;
    SetMoveTimer();
    OnClickSent();  // the product is made as soon as the state is entered
}

// The flag lets only the first entry choose the time. A machine that is not an automatic topping
// machine keeps the authored _productMoveTimer, 0.5 by default.
void MS_CreateProduct::SetMoveTimer() {
    if (_productMoveTimeSetted) return;
    _productMoveTimeSetted = true;
    const ProductMachineOptions& options = ProductMachine->Options();
    if (options.isAuto && options.priority == ProductMachinePriority::Toppings)
        _productMoveTimer = kAutoToppingMoveTime;
}

void MS_CreateProduct::OnClickSent() {
    if (_createProductEnum != CreateProductEnum::Idle) return;  // a product is already flying
    Brimvale::ProductMachine& machine = *ProductMachine;
    _slot = machine.GetEmptySlot();
    // The enum is still Idle on this path, so the next entry is free to look for a slot again.
    if (!_slot) {
        machine.SkipNextState();
        return;
    }
    Brimvale::ProductOrder& product = machine.InstantiateProduct(machine.transform().Position());
    if (machine.Options().priority == ProductMachinePriority::Toppings) product.HideProduct();
    product.productPrice += machine.currentOption().price;
    _productOrder = product;

    engine::Ref<Brimvale::ProductOrder> flying = product;
    product.Mover()
        .SetEndPoint(_slot->Clicker().transform().Position())
        .SetMoveTime(_productMoveTimer)
        .SetLookAtState(false)
        .SetEndAction([this, flying] { ProductSent(*flying); });
    product.Mover().StartMove();

    // The slot is taken from take-off, but gets its productOrder only in ProductSent.
    // ProductClicker needs both, so a tap during the flight finds nothing to send.
    _slot->isOccupied = true;
    _createProductEnum = CreateProductEnum::ProductMoving;
}

void MS_CreateProduct::ProductSent(Brimvale::ProductOrder& productOrder) {
    MachineFeedback::GradientProduced(ProductMachine->Options().type);
    _createProductEnum = CreateProductEnum::Idle;
    _slot->productOrder = productOrder;
    // The product can now be tapped.
    if (engine::SphereCollider* collider = _slot->Clicker().SphereCollider()) collider->SetEnabled(true);
    ExitState();
}

void MS_CreateProduct::ExitState() {
    _createProductEnum = CreateProductEnum::Idle;
    ProductMachine->SkipNextState();
}

void MS_CreateProduct::Describe(engine::Fields<MS_CreateProduct>& f) {
    f("_productMoveTimer", &MS_CreateProduct::_productMoveTimer);
}

}  // namespace Brimvale
