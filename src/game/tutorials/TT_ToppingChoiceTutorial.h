#pragma once
// TT_ToppingChoiceTutorial: the shape of the tutorials that teach a topping or a sauce.
// At every play start until it completes, a level with a machine of type1 or type2 seats
// one guest at a time; then, on one of its start events, it picks the first of the two
// machines whose ingredient a pancake in the making may take for a waiting guest, masks it
// once and completes when that machine has put its topping on. Its choice (_selectedType)
// outlives a level that ends first: the next level waits for that machine without masking.
// TT_DippingTutorial and TT_ToppingTutorial differ in their machines, start events, where
// the mask sits and when the clock stops.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "src/core/ProductMachineType.h"
#include "src/game/tutorials/TreskTutorialBase.h"

namespace Brimvale {

class CustomerController;
class ProductMachine;

class TT_ToppingChoiceTutorial : public TreskTutorialBase {
public:
    ProductMachineType _selectedType = ProductMachineType::None;
    int _maxCustomerAmount = 0;
    ProductMachineType type1;
    ProductMachineType type2;

    void SetListener() override;
    void SetTutorial() override;
    void Completed() override;

protected:
    TT_ToppingChoiceTutorial(TutorialManager& manager, ProductMachineType first, ProductMachineType second)
        : TreskTutorialBase(manager), type1(first), type2(second) {}

    // The level has started with one of the two machines: subscribe the start events.
    virtual void ListenForStart(std::vector<engine::ScopedConnection>& into) = 0;
    // The guest limit to give back on completion.
    virtual int FormerCustomerLimit(const Level& level) const = 0;
    // The clock stops when play starts (topping) or when the mask shows (dipping).
    virtual bool StopsTimerAtPlayStart() const = 0;
    virtual engine::Vector3 MaskOffset(ProductMachineType chosen) const = 0;

private:
    void PlayStarted();
    void CheckCompleted(ProductMachineType type);

    // Re-made at every play start, so a second level does not subscribe them twice.
    std::vector<engine::ScopedConnection> _startListeners;
    engine::Ref<CustomerController> _limitedCustomers;
};

}  // namespace Brimvale
