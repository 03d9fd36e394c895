#pragma once
// TT_ToppingChoiceTutorial: the shape of the tutorials that teach a topping or a sauce.
// At every play start until it completes, a level with a machine of type1 or type2 seats
// one guest at a time; then, on one of its start events, it picks the first of the two
// machines whose ingredient a pancake in the making may take for a waiting guest, masks it
// once, with the lesson's line and the hand tapping the machine, and completes when that
// machine has put its topping on (a lesson with one machine gives None as the second). Its choice
// (_selectedType) outlives a level that ends first: the next level waits for that machine without masking.
// TT_DippingTutorial, TT_ToppingTutorial and TT_HoneyTutorial differ in their machines,
// start events, where the mask sits, when the clock stops and what they say.

#include <string_view>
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
    TT_ToppingChoiceTutorial(TutorialManager& manager, ProductMachineType first, ProductMachineType second,
                             std::string_view text)
        : TreskTutorialBase(manager), type1(first), type2(second), _text(text) {}

    // The level has started with one of the two machines: subscribe the start events. By
    // default a pancake made or a guest sitting down.
    virtual void ListenForStart(std::vector<engine::ScopedConnection>& into);
    // The guest limit to give back on completion; by default the level's authored one.
    virtual int FormerCustomerLimit(const Level& level) const;
    // The clock stops when play starts (topping) or when the mask shows (dipping).
    virtual bool StopsTimerAtPlayStart() const = 0;
    virtual engine::Vector3 MaskOffset(ProductMachineType chosen) const = 0;

private:
    void PlayStarted();
    void CheckCompleted(ProductMachineType type);

    // Re-made at every play start, so a second level does not subscribe them twice.
    std::vector<engine::ScopedConnection> _startListeners;
    engine::Ref<CustomerController> _limitedCustomers;
    std::string_view _text;
};

}  // namespace Brimvale
