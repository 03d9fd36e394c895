#pragma once
// ProductClicker: the tap target of one machine slot. Its object carries a sphere collider
// on the product layer, enabled only while a finished product waits in the slot. A tap
// asks the plate controller for a counter slot that may take the machine's ingredient and
// flies the product there in an arc; on landing the product and its price are put on the
// counter slot and the matching pass runs. Bound to its slot once, at machine set-up.
// Needs the machine (its slots and live option), the plate controller of the running
// level, Mover on the product, and the sound, haptic and tutorial services.

#include <functional>

#include "engine/core/Component.h"
#include "engine/physics/SphereCollider.h"

namespace Brimvale {

class ProductMachine;
class ProductOrder;
struct ProductMachineSlot;
struct TreskSlot;

class ProductClicker : public engine::Component {
public:
    static constexpr float kFlightTime = 0.5f;
    // Products land a little below the counter slot's mark, onto the plate.
    static constexpr engine::Vector3 kLandingOffset{0.0f, -0.2f, 0.0f};

    // The slot this target serves and its machine; none until SetUpClicker.
    ProductMachineSlot* boundedSlot = nullptr;
    engine::Ref<ProductMachine> machine;

    // The tap collider on this object, looked up once; null when the object has none.
    engine::SphereCollider* SphereCollider();

    // Machine set-up: index is the slot's place in the machine's slotsList (and the lane
    // Index on multi-lane machines).
    void SetUpClicker(ProductMachineSlot& slot, ProductMachine& owner, int index);

    // What tap input calls; here it sends a single product (OnClicked).
    virtual void ClickDetected();
    void OnClicked();

    int SlotIndex() const { return _slotIndex; }
    // The product this target last sent to a plate; empty before the first.
    ProductOrder* LastSentProduct() const;

protected:
    // The machine this target was bound to; a clear failure when it is not bound or gone.
    ProductMachine& BoundMachine() const;

    // The part of a send that a single product and a whole pancake share, once a counter
    // slot has been chosen (its plate already holds the ingredients): show the product, tell
    // the tutorials, fly it onto the plate with `landing` as the end action, and free this
    // slot for the next product.
    void SendTo(ProductOrder& product, TreskSlot& counterSlot, std::function<void()> landing);
    // Landing steps shared by both kinds: the product object joins the plate, and, once the
    // caller has settled the price, the counter slot is freed, the matching pass runs and
    // the tutorials hear of it.
    static void PutOnPlate(ProductOrder& product, TreskSlot& counterSlot);
    static void FinishLanding(const ProductMachine& owner, TreskSlot& counterSlot);

    int _slotIndex = 0;

private:
    engine::Ref<ProductOrder> _productOrder;
    engine::Ref<engine::SphereCollider> _sphereCollider;
};

}  // namespace Brimvale
