/*
 * Builds the list of machines by type in Awake, answers lookups from it and later sets up the
 * machines it holds.
 */
#include "src/game/production/ProductMachinesController.h"

#include "src/game/production/ProductMachine.h"

namespace Brimvale {

void ProductMachinesController::Awake() {
    productMachinesByTypes.clear();
    // Hierarchy order; the first machine of a type wins and later ones are never set up.
    for (ProductMachine* machine : gameObject().GetComponentsInChildren<ProductMachine>()) {
        const ProductMachineType type = machine->Options().type;
        // The lookup doubles as the duplicate test, which is why the list is filled while it is
        // being searched.
        if (!GetMachineByType(type)) productMachinesByTypes.push_back({type, machine});
    }
}

ProductMachine* ProductMachinesController::GetMachineByType(ProductMachineType type) const {
    for (const ProductMachinesByTypes& entry : productMachinesByTypes)
        if (entry.productMachineType == type) return entry.productMachine.Get();
    return nullptr;
}

void ProductMachinesController::InitMachines() {
    for (const ProductMachinesByTypes& entry : productMachinesByTypes) entry.productMachine->InitMachine();
    // Set last, so an exception from a machine's setup leaves the level not ready.
    _ready = true;
}

}  // namespace Brimvale
