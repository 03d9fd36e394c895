#pragma once
// MS_CreateProduct: makes the machine's product as soon as it is entered and flies it into
// the machine's first free slot; on arrival the slot opens for taps and the machine moves
// on. With no free slot it moves on at once.

#include <cstdint>

#include "engine/assets/FieldsFwd.h"
#include "src/game/production/MachineStateBaseSO.h"

namespace Brimvale {

class ProductOrder;
struct ProductMachineSlot;

class MS_CreateProduct : public MachineState<MS_CreateProduct> {
public:
    enum class CreateProductEnum : std::int32_t { Idle = 0, ProductMoving = 1, Exit = 2 };

    void SetState(Brimvale::ProductMachine& machine) override;
    void TickUpdate() override {}
    void ExitState() override;
    void OnClickSent() override;

    // The flight time, set once per working copy: automatic topping machines fly fast.
    void SetMoveTimer();
    // The product's flight has arrived in its slot.
    void ProductSent(Brimvale::ProductOrder& productOrder);

    CreateProductEnum State() const { return _createProductEnum; }

    static void Describe(engine::Fields<MS_CreateProduct>& f);

private:
    ProductMachineSlot* _slot = nullptr;
    engine::Ref<Brimvale::ProductOrder> _productOrder;
    float _productMoveTimer = 0.5f;
    bool _productMoveTimeSetted = false;
    CreateProductEnum _createProductEnum = CreateProductEnum::Idle;
};

}  // namespace Brimvale
