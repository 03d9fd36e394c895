/*
 * Runs one guest: its orders, patience, tips and the switch from state to state. Update ticks the
 * current state copy, which calls back into SkipNextState when it is done. A delivery enters
 * through OrderGiven, which pays out, closes the order and then informs the state. Patience is
 * kept twice, as the waiting state's countdown and as the value reported here, and the tip is
 * worked out from the latter. The controller set in SetCustomer supplies the seat, the wait
 * options and the level, so it must be set before any of them is needed.
 */
#include "src/game/customers/Customer.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/NumberFormat.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/services/SoundManager.h"

namespace Brimvale {

void Customer::SetCustomer(Brimvale::CustomerController& controller,
                           const std::vector<const RecipesSO*>& requestRecipes) {
    _controller = controller;
    // Orders are opened before a state is entered, because the waiting state builds its bubble
    // from them.
    for (const RecipesSO* recipe : requestRecipes) orderData.emplace_back(recipe);

    // Hides them all first, so a variant left active on the template does not show beside the
    // chosen one.
    for (const engine::Ref<engine::GameObject>& variant : customerTypes) variant->SetActive(false);
    if (!customerTypes.empty()) {
        const int chosen = scene().random().Range(0, static_cast<int>(customerTypes.size()));
        customerTypes[static_cast<std::size_t>(chosen)]->SetActive(true);
    }

    // States hold data of one guest, such as its countdown, so each guest works on copies and the
    // shared assets stay untouched.
    _states.CloneFrom(states);
    if (!_states.Copies().empty()) _states.Enter(0).SetCustomer(*this);
}

// With four states the index runs 0, 1, 2, 3 and then back to 1.
void Customer::SkipNextState() {
    // The walk-in at index 0 is never entered again.
    if (CustomerStateBaseSO* next = _states.EnterNext(1)) next->SetCustomer(*this);
}

void Customer::OnLevelWon(bool won) {
    // A guest already leaving has given up its seat; entering that state again would fail its seat
    // check.
    if (!won || _customerState == CustomerState::LeavingFromCafe) return;
    // A guest that was never set up has no states to leave through.
    if (_states.Copies().size() <= static_cast<std::size_t>(kLeavingStateIndex)) return;
    // The state it was in is not exited: a running walk-in simply turns towards the door.
    _states.Enter(kLeavingStateIndex).SetCustomer(*this);
}

void Customer::OrderGiven(const RecipesSO* recipesSo, float price) {
    // Comes before DoAction below, which refills patience; the other way round, each tip would be
    // worked out from full patience.
    ShowTipAndGold(price);

    // Recipe alone is not enough: a guest may have ordered the same dish twice, and only the order
    // with a plate on the way is being served.
    const auto found = std::ranges::find_if(orderData, [recipesSo](const CustomerOrderData& data) {
        return data.CustomerOrder.onTheWay && data.CustomerOrder.recipe == recipesSo;
    });
    if (found != orderData.end()) {
        if (!found->CustomerOrder.isReservePancakeMachine)
            CustomerController().OnServedWithoutReservation.Raise(recipesSo);
        // The reservation flag is read above, before erase makes the iterator invalid. The order
        // must also be gone before DoAction, which tests for an empty list to decide whether the
        // guest is done.
        orderData.erase(found);
        CustomerWishList().WishListElementCompleted(recipesSo);
    }

    if (CustomerStateBaseSO* state = _states.Current()) state->DoAction();
}

// The tip is a share of the base price: a ratio of 0.1 on a price of 40 gives 4. A ratio of 0
// drops no coin, yet the gold text still shows.
void Customer::ShowTipAndGold(float price) {
    _tipRatio = GetTipRatio();
    if (_tipRatio > 0.0f) {
        _tipAmount = _tipRatio * price;
        DropTipCoin();
    }
    if (price > 0.0f) ShowEarnedGold(price);
}

void Customer::DropTipCoin() {
    GameDataManager* registry = GameDataManager::Instance();
    BRIMVALE_CHECK(registry && registry->tipGameObject, "the game scene's registry has no tip coin template");
    Brimvale::CustomerController& controller = CustomerController();
    CustomerSlot* slot = controller.GetSlotByCustomer(*this);
    BRIMVALE_CHECK(slot, "guest '" + gameObject().Name() + "' has no seat to leave its tip at");

    // Parented to the controller because the guest is destroyed at the door, and because Pay looks
    // for the Level among the coin's parents.
    engine::GameObject& coinObject =
        scene().Instantiate(*registry->tipGameObject, transform().Position() + kTipSpawnOffset,
                            engine::IdentityRotation(), &controller.transform());
    CoinTip* coin = coinObject.GetComponent<CoinTip>();
    BRIMVALE_CHECK(coin, "the tip coin template has no CoinTip");
    // The amount is read on landing, as the guest holds it then; a guest gone by then
    // (its level ended) leaves the amount it had when the coin set off.
    const engine::Ref<Customer> self(*this);
    // A coin tapped in flight is destroyed before it lands. The end action then finds this
    // reference empty and sets no amount and plays no sound.
    const engine::Ref<CoinTip> landing(*coin);
    const float amountAtDrop = _tipAmount;
    coin->SetExpectedTip(amountAtDrop);
    coin->Mover()
        .SetMoveTime(kTipFlightTime)
        .SetLookAtState(true)
        .SetEndPoint(slot->tipPos->Position())
        .SetEndAction([self, landing, amountAtDrop] {
            if (CoinTip* landed = landing.Get()) {
                const Customer* guest = self.Get();
                landed->SetTip(guest ? guest->_tipAmount : amountAtDrop);
                SoundManager::Cue("TipDropped");
            }
        })
        .StartMove();
}

void Customer::ShowEarnedGold(float price) {
    // For display only: a price of 30 with an active multiplier of 2 shows 60, while the level is
    // credited elsewhere.
    float shown = price;
    // The level has already counted this delivery into the combo.
    if (const auto [active, multiplier] =
            CustomerController().OwningLevel().GetLevelComboMechanic().GetComboMultiplier();
        active)
        shown *= multiplier;
    Brimvale::CustomerWishList& bubble = CustomerWishList();
    LevelManager::Require().ShowFloatingText({engine::Format(kGoldEarnedFormat, shown),
                                              bubble.goldEarnTextSpawnPlace->Position(),
                                              bubble.goldEarnTextTime});
}

float Customer::GetTipRatio() const {
    const std::vector<float>& tips = CustomerController().customerWaitTimeOptions.tipAmounts;
    BRIMVALE_CHECK(
        tips.size() >= CustomerWaitTimeOptions::kTipBands,
        "the tip settings need " + std::to_string(CustomerWaitTimeOptions::kTipBands) + " tip amounts");
    // The bounds below are strict: 15 of 20 seconds left is 0.75 and earns tips[2], and 5 of 20 is
    // 0.25 and earns nothing. Before waiting starts the total is 0, so the ratio is set to 0
    // instead of dividing by it. tips[0] is not used.
    const float r = _totalWaitTime > 0.0f ? _remainWaitTime / _totalWaitTime : 0.0f;
    if (r > 0.75f) return tips[3];
    if (r > 0.5f) return tips[2];
    if (r > 0.25f) return tips[1];
    return 0.0f;
}

void Customer::RemoveCustomer() {
    CustomerController().RemoveCustomer(*this);
}

void Customer::StartCustomerWaitTime(float& waitTime) {
    // Both values here and the caller's countdown get the same total, so the guest and its waiting
    // state start level.
    _totalWaitTime = _remainWaitTime = CustomerController().customerWaitTimeOptions.waitTimeTotal;
    waitTime = _totalWaitTime;
    CustomerWishList().FullFillHearths();
}

void Customer::UpdateCustomerWaitTime(float remainTime) {
    // The old value is kept to detect the crossing. With a total of 30 the mark is about 10: a
    // step from 10.1 to 9.9 plays the cue, the next one to 9.8 does not. A delivery lifts patience
    // above the mark, so the cue can play again.
    const float before = _remainWaitTime;
    _remainWaitTime = remainTime;
    // A guest that has not started waiting has no patience to show yet.
    if (_totalWaitTime <= 0.0f) return;
    CustomerWishList().UpdateFillBar(_remainWaitTime / _totalWaitTime);
    // Down to the last heart: worth a sound, once each time patience runs that low.
    const float low = kLowPatienceShare * _totalWaitTime;
    if (before > low && _remainWaitTime <= low && _remainWaitTime > 0.0f) SoundManager::Cue("PatienceLow");
}

// A waiter carrying two plates for this guest is listed twice. Removing one entry per call keeps
// the guest waiting until the second plate is settled too.
void Customer::AddRemoveWaiterToList(const engine::Ref<Waiter>& waiter, bool add) {
    if (add) {
        currentServingWaiters.push_back(waiter);
        return;
    }
    if (const auto found = std::ranges::find(currentServingWaiters, waiter);
        found != currentServingWaiters.end())
        currentServingWaiters.erase(found);
}

// The flag lives in the order, so a reservation stops counting here as soon as OrderGiven erases
// that order.
bool Customer::AnyOrderHasReserved() const {
    return std::ranges::any_of(
        orderData, [](const CustomerOrderData& data) { return data.CustomerOrder.isReservePancakeMachine; });
}

Brimvale::CustomerController& Customer::CustomerController() const {
    BRIMVALE_CHECK(_controller,
                   "guest '" + gameObject().Name() + "' was not set up by a customer controller");
    return *_controller;
}

// Lets a caller test for the controller without running into the check in CustomerController().
bool Customer::HasController() const {
    return static_cast<bool>(_controller);
}

Brimvale::Mover& Customer::Mover() {
    if (!_mover) _mover = GetComponent<Brimvale::Mover>();
    BRIMVALE_CHECK(_mover, "guest '" + gameObject().Name() + "' has no Mover");
    return *_mover;
}

Brimvale::CustomerWishList& Customer::CustomerWishList() {
    // The argument true includes inactive children, so a hidden bubble is found as well.
    if (!_customerWishList) _customerWishList = GetComponentInChildren<Brimvale::CustomerWishList>(true);
    BRIMVALE_CHECK(_customerWishList, "guest '" + gameObject().Name() + "' has no wish bubble");
    return *_customerWishList;
}

void Customer::OnEnable() {
    // A guest made by hand in a bare scene (a counter test) has no level to be won.
    if (LevelManager* manager = LevelManager::Instance())
        _levelWon = manager->OnLevelWon.Add(this, &Customer::OnLevelWon);
}

void Customer::OnDisable() {
    // Ends the subscription made in OnEnable, so a disabled guest no longer reacts to a won level.
    _levelWon.Disconnect();
}

void Customer::Update() {
    if (CustomerStateBaseSO* state = _states.Current()) state->TickUpdate();
}

void Customer::Validate(engine::ValidationContext& context) const {
    for (std::size_t i = 0; i < customerTypes.size(); ++i)
        if (!customerTypes[i])
            context.Error("/customerTypes/" + std::to_string(i), "a visual variant may not be null");
    // Exactly four, since OnLevelWon enters index 3 directly and SkipNextState relies on the order
    // of the list.
    if (states.size() != static_cast<std::size_t>(kLeavingStateIndex) + 1)
        context.Error("/states", "a guest needs its four states: walk in, wait, eat, leave");
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!states[i]) context.Error("/states/" + std::to_string(i), "a state may not be null");
    if (!Animator) context.Error("/Animator", "a guest needs its animator");
    if (!GetComponent<Brimvale::Mover>()) context.Error("", "a guest needs a Mover on its object to walk");
    if (!GetComponentInChildren<Brimvale::CustomerWishList>(true))
        context.Error("", "a guest needs a wish bubble among its children");
}

void Customer::Describe(engine::Fields<Customer>& f) {
    f("customerTypes", &Customer::customerTypes);
    f("states", &Customer::states);
    f("Animator", &Customer::Animator);
}

}  // namespace Brimvale
