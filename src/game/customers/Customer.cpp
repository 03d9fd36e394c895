#include "src/game/customers/Customer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/NumberFormat.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/CustomerWishList.h"
#include "src/game/flow/GameDataManager.h"
#include "src/game/flow/Level.h"
#include "src/game/flow/LevelComboMechanic.h"
#include "src/game/flow/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/game/waiters/Waiter.h"
#include "src/ui/LevelManagerLocalCanvas.h"

namespace Brimvale {

void Customer::SetCustomer(Brimvale::CustomerController& controller,
                           const std::vector<const RecipesSO*>& requestRecipes) {
    controller_ = controller;
    for (const RecipesSO* recipe : requestRecipes) orderData.emplace_back(recipe);

    for (const engine::Ref<engine::GameObject>& variant : customerTypes) variant->SetActive(false);
    if (!customerTypes.empty()) {
        const int chosen = scene().random().Range(0, static_cast<int>(customerTypes.size()));
        customerTypes[static_cast<std::size_t>(chosen)]->SetActive(true);
    }

    states_.copies.clear();
    for (const CustomerStateBaseSO* state : states) states_.copies.push_back(state->Clone());
    if (!states_.copies.empty()) {
        states_.current = states_.copies.front().get();
        states_.current->SetCustomer(*this);
    }
}

void Customer::EnterState(int index) {
    states_.current = states_.copies.at(static_cast<std::size_t>(index)).get();
    states_.current->SetCustomer(*this);
}

void Customer::SkipNextState() {
    const int count = static_cast<int>(states_.copies.size());
    // The walk-in at index 0 is never entered again.
    stateIndex_ = stateIndex_ < count - 1 ? stateIndex_ + 1 : 1;
    EnterState(stateIndex_);
}

void Customer::OnLevelWon(bool won) {
    if (!won || customerState_ == CustomerState::LeavingFromCafe) return;
    // A guest that was never set up has no states to leave through.
    if (states_.copies.size() <= static_cast<std::size_t>(kLeavingStateIndex)) return;
    // The state it was in is not exited: a running walk-in simply turns towards the door.
    EnterState(kLeavingStateIndex);
}

void Customer::OrderGiven(const RecipesSO* recipesSo, float price) {
    ShowTipAndGold(price);

    const auto found = std::ranges::find_if(orderData, [recipesSo](const CustomerOrderData& data) {
        return data.CustomerOrder.onTheWay && data.CustomerOrder.recipe == recipesSo;
    });
    if (found != orderData.end()) {
        if (!found->CustomerOrder.isReservePancakeMachine)
            CustomerController().OwningLevel().plateController->ReserveFixer(recipesSo);
        orderData.erase(found);
        CustomerWishList().WishListElementCompleted(recipesSo);
    }

    if (states_.current) states_.current->DoAction();
}

void Customer::ShowTipAndGold(float price) {
    tipRatio_ = GetTipRatio();
    if (tipRatio_ > 0.0f) {
        tipAmount_ = tipRatio_ * price;
        DropTipCoin();
    }
    if (price > 0.0f) ShowEarnedGold(price);
}

void Customer::DropTipCoin() {
    GameDataManager* registry = GameDataManager::Instance();
    if (!registry || !registry->tipGameObject)
        throw std::logic_error("the game scene's registry has no tip coin template");
    Brimvale::CustomerController& controller = CustomerController();
    CustomerSlot* slot = controller.GetSlotByCustomer(*this);
    if (!slot) throw std::logic_error("guest '" + gameObject().Name() + "' has no seat to leave its tip at");

    engine::GameObject& coinObject =
        scene().Instantiate(*registry->tipGameObject, transform().Position() + kTipSpawnOffset,
                            engine::IdentityRotation(), &controller.transform());
    CoinTip* coin = coinObject.GetComponent<CoinTip>();
    if (!coin) throw std::logic_error("the tip coin template has no CoinTip");
    // The amount is read on landing, as the guest holds it then; a guest gone by then
    // (its level ended) leaves the amount it had when the coin set off.
    const engine::Ref<Customer> self(*this);
    const engine::Ref<CoinTip> landing(*coin);
    const float amountAtDrop = tipAmount_;
    coin->Mover()
        .SetMoveTime(kTipFlightTime)
        .SetLookAtState(true)
        .SetEndPoint(slot->tipPos->Position())
        .SetEndAction([self, landing, amountAtDrop] {
            if (CoinTip* landed = landing.Get()) {
                const Customer* guest = self.Get();
                landed->SetTip(guest ? guest->tipAmount_ : amountAtDrop);
            }
        })
        .StartMove();
}

void Customer::ShowEarnedGold(float price) {
    float shown = price;
    // The level has already counted this delivery into the combo.
    if (const auto [active, multiplier] = CustomerController().OwningLevel().GetLevelComboMechanic().GetComboMultiplier();
        active)
        shown *= multiplier;
    Brimvale::CustomerWishList& bubble = CustomerWishList();
    ScreenSpaceTextPanel& texts = *LevelManager::Require().GetLevelManagerLocalCanvas().screenSpaceTextPanel;
    texts.CreateText(engine::Format(kGoldEarnedFormat, shown), *bubble.goldEarnTextSpawnPlace, std::nullopt,
                     bubble.goldEarnTextTime);
}

float Customer::GetTipRatio() const {
    const std::vector<float>& tips = CustomerController().customerWaitTimeOptions.tipAmounts;
    if (tips.size() < CustomerWaitTimeOptions::kTipBands)
        throw std::logic_error("the tip settings need " + std::to_string(CustomerWaitTimeOptions::kTipBands) +
                               " tip amounts");
    const float r = totalWaitTime_ > 0.0f ? remainWaitTime_ / totalWaitTime_ : 0.0f;
    if (r > 0.75f) return tips[3];
    if (r > 0.5f) return tips[2];
    if (r > 0.25f) return tips[1];
    return 0.0f;
}

void Customer::RemoveCustomer() { CustomerController().RemoveCustomer(*this); }

void Customer::StartCustomerWaitTime(float& waitTime) {
    totalWaitTime_ = remainWaitTime_ = CustomerController().customerWaitTimeOptions.waitTimeTotal;
    waitTime = totalWaitTime_;
    CustomerWishList().FullFillHearths();
}

void Customer::UpdateCustomerWaitTime(float remainTime) {
    remainWaitTime_ = remainTime;
    // A guest that has not started waiting has no patience to show yet.
    if (totalWaitTime_ > 0.0f) CustomerWishList().UpdateFillBar(remainWaitTime_ / totalWaitTime_);
}

void Customer::AddRemoveWaiterToList(Waiter& waiter, bool add) {
    const engine::Ref<Waiter> entry(waiter);
    if (add) {
        currentServingWaiters.push_back(entry);
        return;
    }
    if (const auto found = std::ranges::find(currentServingWaiters, entry); found != currentServingWaiters.end())
        currentServingWaiters.erase(found);
}

bool Customer::AnyOrderHasReserved() const {
    return std::ranges::any_of(
        orderData, [](const CustomerOrderData& data) { return data.CustomerOrder.isReservePancakeMachine; });
}

Brimvale::CustomerController& Customer::CustomerController() const {
    if (!controller_)
        throw std::logic_error("guest '" + gameObject().Name() + "' was not set up by a customer controller");
    return *controller_;
}

bool Customer::HasController() const { return static_cast<bool>(controller_); }

Brimvale::Mover& Customer::Mover() {
    if (!mover_) mover_ = GetComponent<Brimvale::Mover>();
    if (!mover_) throw std::logic_error("guest '" + gameObject().Name() + "' has no Mover");
    return *mover_;
}

Brimvale::CustomerWishList& Customer::CustomerWishList() {
    if (!customerWishList_) customerWishList_ = GetComponentInChildren<Brimvale::CustomerWishList>(true);
    if (!customerWishList_) throw std::logic_error("guest '" + gameObject().Name() + "' has no wish bubble");
    return *customerWishList_;
}

void Customer::OnEnable() {
    // A guest made by hand in a bare scene (a counter test) has no level to be won.
    if (LevelManager* manager = LevelManager::Instance())
        levelWon_ = manager->OnLevelWon.Add(this, &Customer::OnLevelWon);
}

void Customer::OnDisable() { levelWon_.Disconnect(); }

void Customer::Update() {
    if (states_.current) states_.current->TickUpdate();
}

void Customer::Validate(engine::ValidationContext& context) const {
    for (std::size_t i = 0; i < customerTypes.size(); ++i)
        if (!customerTypes[i]) context.Error("/customerTypes/" + std::to_string(i), "a visual variant may not be null");
    if (states.size() != static_cast<std::size_t>(kLeavingStateIndex) + 1)
        context.Error("/states", "a guest needs its four states: walk in, wait, eat, leave");
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!states[i]) context.Error("/states/" + std::to_string(i), "a state may not be null");
    if (!Animator) context.Error("/Animator", "a guest needs its animator");
    if (!GetComponent<Brimvale::Mover>()) context.Error("", "a guest needs a Mover on its object to walk");
    if (!GetComponentInChildren<Brimvale::CustomerWishList>(true))
        context.Error("", "a guest needs a wish bubble among its children");
}

}  // namespace Brimvale
