#pragma once
// Waiter: one waiter of the café. It carries matched plates from the serving counter to the
// guests they belong to, one plate at a time, running its state assets in a cycle:
//
//   WS_Idle ─(a matched, unclaimed plate)→ WS_ComingToPlates ─(at the counter)→
//   WS_TakingReadyPlates ─(plate taken)→ WS_GoingForCustomer ─(handed over)→ WS_Idle
//
// and leaves the cycle for good for its celebration state (levelWonState) when the level
// is won: it freezes where it stands, and what it carries and its price label are hidden.
//
// While enabled it listens to its level's plate controller (OnCustomerOrderCompleted: the
// current state's DoAction) and to the level manager's OnLevelWon. Waiters subscribe in
// creation order, so on a match the idle waiter with the lowest index claims first.
//
// A claim that can no longer be served never leaves a waiter stuck (see ReturnToIdle):
//   - the guest is gone when the waiter reaches the counter: the claim is released, the
//     plate keeps its dish and is offered to the waiting guests again, the waiter goes idle;
//   - the guest's seat has a new guest when the waiter sets out, or the guest is gone when
//     the waiter arrives: what it carries is thrown away unpaid and it goes idle.
//
// Needs a Mover on its object, a WaiterPriceText among its active children, an Animator
// with the three named states and a Level among its parents (the level it serves).

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "src/core/StateList.h"
#include "src/game/customers/Customer.h"
#include "src/game/orders/RecipesSO.h"
#include "src/game/waiters/WaitersStateBaseSO.h"

namespace Brimvale {

class Level;
class Mover;
class PlateController;
struct Plate;
class WaiterController;
class WaiterPriceText;

class Waiter : public engine::Component {
public:
    static constexpr const char* IDLE_ANIM_NAME = "BaristaIdle";
    static constexpr const char* WALK_ANIM_NAME = "BaristaWalk";
    static constexpr const char* WON_ANIM_NAME = "WaiterWonAnim";

    // Set on the template: the cycle, in the order WS_Idle, WS_ComingToPlates,
    // WS_TakingReadyPlates, WS_GoingForCustomer; the celebration state; where carried
    // products sit; the animation controller.
    std::vector<const WaitersStateBaseSO*> states;
    const WaitersStateBaseSO* levelWonState = nullptr;
    engine::Ref<engine::Transform> productHolder;
    engine::Ref<engine::Animator> Animator;

    // The order being served: the guest, the claimed plate (a counter slot's, valid for the
    // level's life) and the dish carried.
    engine::Ref<Customer> selectedCustomer;
    Plate* selectedPlate = nullptr;
    const RecipesSO* selectedRecipe = nullptr;

    // Remembers the controller and the index, then builds the states: a fresh copy of each
    // listed state, in order, and the first one entered.
    void StartWaiter(WaiterController& controller, int waiterIndex);
    // Enters the next copy, wrapping from the last to the first.
    void SkipNextState();
    // Hands the carried plate to selectedCustomer: the guest receives it, the carried
    // products are destroyed (last first), the guest no longer counts this waiter as
    // serving it, and selectedCustomer is cleared.
    void GiveItemsToCustomer(const RecipesSO* recipe);

    // Walks at the level's waiter speed (read now) facing where it goes, and calls `arrived`
    // once there. A walk already under way is redirected to the new point and turned to it.
    void WalkTo(engine::Vector3 point, std::function<void()> arrived);

    // Way back into the cycle for a claim that can no longer be served: enters the first
    // copy (WS_Idle) directly, which claims a waiting plate or walks to the idle point.
    void ReturnToIdle();
    // Throws away what the waiter carries (destroyed, last first) unpaid: ProductPrice is 0
    // and the price label empty again.
    void DropCarriedProducts();

    Brimvale::Mover& Mover();
    WaiterController& Controller() const;
    Brimvale::WaiterPriceText& WaiterPriceText();
    float ProductPrice() const { return _productPrice; }
    void SetProductPrice(float price) { _productPrice = price; }
    int WaiterIndex() const { return _waiterIndex; }
    // The level this waiter serves and its counter; a waiter outside a level is a content
    // error, thrown here.
    Level& OwningLevel() const;
    PlateController& LevelPlateController() const;

    // The working copies and the current state (a copy of levelWonState once won), for
    // tests and the state dump.
    const std::vector<std::unique_ptr<WaitersStateBaseSO>>& CurrentStates() const { return _states.Copies(); }
    WaitersStateBaseSO* CurrentState() const { return _states.Current(); }
    int StateIndex() const { return _states.Index(); }
    bool HasWon() const { return _states.Aside() != nullptr; }

    static void Describe(engine::Fields<Waiter>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnterState(int index);
    void DestroyCarried();
    void OnCustomerOrderCompleted();
    void OnLevelWon(bool won);

    // The cycle's copies, and aside from it the waiter's own copy of the shared celebration
    // state once the level is won.
    StateList<WaitersStateBaseSO> _states;
    int _waiterIndex = 0;
    float _productPrice = 0.0f;
    engine::Ref<WaiterController> _controller;
    engine::Ref<Brimvale::Mover> _mover;
    engine::Ref<Brimvale::WaiterPriceText> _waiterPriceText;
    engine::ScopedConnection _plateMatched;
    engine::ScopedConnection _levelWon;
};

}  // namespace Brimvale
