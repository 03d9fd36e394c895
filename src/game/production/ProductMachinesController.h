#pragma once
// ProductMachinesController: the level's registry of machines by type. As soon as the level
// object exists (Awake, so that power-ups applied right after loading find the machines) it
// registers the active machines among its children in hierarchy order, the first machine
// of each type only; when play starts the level asks it to set them all up.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/ProductMachineType.h"

namespace Brimvale {

class ProductMachine;

struct ProductMachinesByTypes {
    ProductMachineType productMachineType = ProductMachineType::None;
    engine::Ref<ProductMachine> productMachine;
};

class ProductMachinesController : public engine::Component {
public:
    std::vector<ProductMachinesByTypes> productMachinesByTypes;

    // The registered machine of that type; null when there is none.
    ProductMachine* GetMachineByType(ProductMachineType type) const;
    // SetSlots then SetStates on every registered machine, in list order.
    void InitMachines();
    // Whether InitMachines has run for this level.
    bool MachinesReady() const { return _ready; }

protected:
    void Awake() override;

private:
    bool _ready = false;
};

}  // namespace Brimvale
