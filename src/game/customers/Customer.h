#pragma once
// Customer: one guest of the café. The customer controller creates it at a free seat with
// the dishes it will order (SetCustomer); it walks in, shows its orders and a three-heart
// patience meter in its wish bubble, is served one plate at a time by waiters (OrderGiven)
// and walks out again, content or angry. Its behaviour is a cycle of state assets:
//
//   CS_WalkToCafe ─(at the seat)→ CS_WaitingOrder ─(last order served, or patience out
//   with no serving waiter and no pancake reservation: angry)→ CS_EatingMeal ─(at once)→
//   CS_LeavingFromCafe ─(at the door)→ destroyed
//
// SkipNextState wraps from the last state to index 1: the walk-in is never re-entered. A
// won level sends every guest not yet leaving straight into the leaving state (index 3),
// without exiting the state it was in; a guest still walking in turns back at once.
//
// Patience: the waiting state counts it down and reports it here; each delivery restarts
// it in full. The tip of a delivery is a share of the plate's base price by how much
// patience was left (GetTipRatio, bands of the controller's CustomerWaitTimeOptions):
//   r > 0.75  tipAmounts[3]    r > 0.5  tipAmounts[2]    r > 0.25  tipAmounts[1]    else 0
// and, when above 0, flies out as a CoinTip to the seat's tip point.
//
// Listens, while enabled, to the level manager's OnLevelWon. Needs a Mover on its object,
// a CustomerWishList among its children (inactive ones too), an Animator with the states
// "CustomerIdle" and "CustomerWalk", and its states in the order above.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/EnumName.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Animator.h"
#include "src/core/StateList.h"
#include "src/game/customers/CustomerStateBaseSO.h"
#include "src/game/orders/CustomerOrder.h"

namespace Brimvale {

class CustomerController;
class CustomerWishList;
class Mover;
class Waiter;

enum class CustomerState : std::int32_t {
    WalkToCafe = 0,
    WaitingOrder = 1,
    EatingMeal = 2,
    LeavingFromCafe = 3
};

constexpr auto EnumNames(CustomerState) {
    using T = CustomerState;
    return std::array<engine::EnumName<T>, 4>{{{T::WalkToCafe, "WalkToCafe"},
                                               {T::WaitingOrder, "WaitingOrder"},
                                               {T::EatingMeal, "EatingMeal"},
                                               {T::LeavingFromCafe, "LeavingFromCafe"}}};
}

class Customer : public engine::Component {
public:
    static constexpr const char* IDLE_ANIM_NAME = "CustomerIdle";
    static constexpr const char* WALK_ANIM_NAME = "CustomerWalk";
    // Index of the leaving state in `states`, entered directly when the level is won.
    static constexpr int kLeavingStateIndex = 3;
    // Where the tip coin appears, above the guest, and how long it flies to the table.
    static constexpr engine::Vector3 kTipSpawnOffset{0.0f, 1.0f, 0.0f};
    static constexpr float kTipFlightTime = 0.25f;
    // The share of patience left at the last heart of the bubble's three.
    static constexpr float kLowPatienceShare = 1.0f / 3.0f;
    static constexpr const char* kGoldEarnedFormat = "<sprite=0>{0:F0}";

    // Set on the template: the visual variants (one is shown), the states in the order
    // CS_WalkToCafe, CS_WaitingOrder, CS_EatingMeal, CS_LeavingFromCafe, the animator.
    std::vector<engine::Ref<engine::GameObject>> customerTypes;
    std::vector<const CustomerStateBaseSO*> states;
    engine::Ref<engine::Animator> Animator;

    // The open orders, in bubble order; a delivered order is removed.
    std::vector<CustomerOrderData> orderData;
    // Waiters assigned a plate for this guest who have not handed it over yet; a waiter
    // may appear more than once.
    std::vector<engine::Ref<Waiter>> currentServingWaiters;

    // Called once by the controller right after creating the guest: remembers the
    // controller, opens one order per recipe, shows one visual variant chosen at random,
    // clones the states and enters the first.
    void SetCustomer(Brimvale::CustomerController& controller,
                     const std::vector<const RecipesSO*>& requestRecipes);
    // Enters the next copy; from the last one it wraps to index 1.
    void SkipNextState();
    // A waiter hands over a plate of `recipesSo` worth `price` gold (the base price; the
    // level has already credited it): shows the gold, drops a tip coin, removes the
    // order and tells the current state (DoAction).
    void OrderGiven(const RecipesSO* recipesSo, float price);
    // The guest is leaving its seat: the controller frees it and forgets the guest.
    void RemoveCustomer();

    // Patience restarted in full from the controller's options; fills every heart.
    void StartCustomerWaitTime(float& waitTime);
    // The bubble's hearts show remainTime over the full patience.
    void UpdateCustomerWaitTime(float remainTime);
    // Remaining patience in seconds, as last reported by the waiting state.
    float GetRemainTime() const { return _remainWaitTime; }
    float TotalWaitTime() const { return _totalWaitTime; }
    // The tip share for the patience left now (bands above); 0 below a quarter.
    float GetTipRatio() const;
    float TipRatio() const { return _tipRatio; }
    float TipAmount() const { return _tipAmount; }

    // add appends the waiter (duplicates allowed); remove takes one occurrence out, if any.
    // Held by reference only: the waiters build on the guests, not the reverse.
    void AddRemoveWaiterToList(const engine::Ref<Waiter>& waiter, bool add);
    // While any order holds a pancake reservation the guest does not leave.
    bool AnyOrderHasReserved() const;

    void ChangeState(CustomerState state) { _customerState = state; }
    CustomerState GetCustomerState() const { return _customerState; }

    // The controller that spawned this guest; throws before SetCustomer.
    Brimvale::CustomerController& CustomerController() const;
    bool HasController() const;
    bool IsTutorialCustomer() const { return _isTutorialCustomer; }
    void SetTutorialCustomer(bool tutorial) { _isTutorialCustomer = tutorial; }
    bool IsAngry() const { return _isAngry; }
    void SetAngry(bool angry) { _isAngry = angry; }
    // Looked up once on first use; a template without them throws a clear error.
    Brimvale::Mover& Mover();
    Brimvale::CustomerWishList& CustomerWishList();

    // The working copies and the current state, for tests and the state dump.
    const std::vector<std::unique_ptr<CustomerStateBaseSO>>& CurrentStates() const {
        return _states.Copies();
    }
    CustomerStateBaseSO* CurrentState() const { return _states.Current(); }
    int StateIndex() const { return _states.Index(); }

    static void Describe(engine::Fields<Customer>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowTipAndGold(float price);
    void DropTipCoin();
    void ShowEarnedGold(float price);
    void OnLevelWon(bool won);

    StateList<CustomerStateBaseSO> _states;
    engine::Ref<Brimvale::CustomerController> _controller;
    engine::Ref<Brimvale::Mover> _mover;
    engine::Ref<Brimvale::CustomerWishList> _customerWishList;
    float _remainWaitTime = 0.0f;
    float _totalWaitTime = 0.0f;
    CustomerState _customerState = CustomerState::WalkToCafe;
    bool _isTutorialCustomer = false;
    bool _isAngry = false;
    float _tipRatio = 0.0f;
    float _tipAmount = 0.0f;
    engine::ScopedConnection _levelWon;
};

}  // namespace Brimvale
