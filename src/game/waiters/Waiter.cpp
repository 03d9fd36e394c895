/*
 * Drives a waiter by forwarding events to whichever state is current. Entering a state means
 * calling its SetWaiter, which typically starts a walk whose arrival callback moves the waiter on
 * through SkipNextState or ReturnToIdle. The states share the selected guest, plate, dish and
 * price through the waiter, so each relies on what the previous one left there. StartWaiter must
 * run before any walk, because the walking speed comes from the controller it stores.
 */
#include "src/game/waiters/Waiter.h"

#include <string>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/game/counter/PlateController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/game/waiters/WaiterController.h"
#include "src/game/waiters/WaiterPriceText.h"

namespace Brimvale {

void Waiter::StartWaiter(WaiterController& controller, int waiterIndex) {
    _controller = controller;
    _waiterIndex = waiterIndex;
    // Controller and index are stored before this point because entering the first state can
    // already need them.
    _states.CloneFrom(states);
    if (!_states.Copies().empty()) EnterState(0);
}

// SetWaiter may itself switch state, as when a claim fails on entry, so the current state can be a
// different one once this returns.
void Waiter::EnterState(int index) {
    _states.Enter(index).SetWaiter(*this);
}

void Waiter::SkipNextState() {
    if (WaitersStateBaseSO* next = _states.EnterNext()) next->SetWaiter(*this);
}

void Waiter::WalkTo(engine::Vector3 point, std::function<void()> arrived) {
    Brimvale::Mover& mover = Mover();
    // Read before the chain below, since StartMove changes the state being tested.
    const bool underWay = mover.State() != Brimvale::Mover::MoveState::Idle;
    mover.SetMoveSpeed(Controller().waiterOptions.waiterMoveSpeed)
        .SetLookAtState(true)
        .SetEndPoint(point)
        .SetEndAction(std::move(arrived))
        .StartMove();
    if (underWay) transform().LookAt(point);
}

void Waiter::ReturnToIdle() {
    EnterState(0);
}

// Requires selectedCustomer to be set. The reference taken here keeps the guest reachable until
// the last line clears the field, and the price is left unchanged, unlike in DropCarriedProducts.
void Waiter::GiveItemsToCustomer(const RecipesSO* recipe) {
    Customer& customer = *selectedCustomer;
    customer.OrderGiven(recipe, _productPrice);
    DestroyCarried();
    customer.AddRemoveWaiterToList(*this, false);
    selectedCustomer = nullptr;
}

void Waiter::DropCarriedProducts() {
    DestroyCarried();
    _productPrice = 0.0f;
    WaiterPriceText().ClosePriceText();
}

void Waiter::DestroyCarried() {
    engine::Transform& holder = *productHolder;
    // Counts down so that removing a child never shifts one still to be visited: three children go
    // as 2, 1, 0. Testing i > 0 and using i - 1 also keeps the unsigned index from wrapping.
    for (std::size_t i = holder.ChildCount(); i > 0; --i)
        scene().Destroy(holder.GetChild(i - 1).gameObject());
}

Brimvale::Mover& Waiter::Mover() {
    if (!_mover) _mover = GetComponent<Brimvale::Mover>();
    BRIMVALE_CHECK(_mover, "waiter '" + gameObject().Name() + "' has no Mover");
    return *_mover;
}

WaiterController& Waiter::Controller() const {
    BRIMVALE_CHECK(_controller, "waiter '" + gameObject().Name() + "' was not started by a controller");
    return *_controller;
}

Brimvale::WaiterPriceText& Waiter::WaiterPriceText() {
    // The lookup is done once and remembered, so the label can still be closed after a win has
    // deactivated its object, as happens when the payment itself wins the level.
    if (!_waiterPriceText) _waiterPriceText = GetComponentInChildren<Brimvale::WaiterPriceText>();
    BRIMVALE_CHECK(_waiterPriceText, "waiter '" + gameObject().Name() + "' has no price text");
    return *_waiterPriceText;
}

Level& Waiter::OwningLevel() const {
    Level* level = GetComponentInParent<Level>();
    BRIMVALE_CHECK(level, "waiter '" + gameObject().Name() + "' is not part of a level");
    return *level;
}

PlateController& Waiter::LevelPlateController() const {
    Level& level = OwningLevel();
    BRIMVALE_CHECK(level.plateController, "level '" + level.gameObject().Name() + "' has no counter");
    return *level.plateController;
}

void Waiter::OnEnable() {
    _plateMatched =
        LevelPlateController().OnCustomerOrderCompleted.Add(this, &Waiter::OnCustomerOrderCompleted);
    _levelWon = LevelManager::Require().OnLevelWon.Add(this, &Waiter::OnLevelWon);
}

// A connection to an event that is already gone (the level manager went first) removes nothing.
void Waiter::OnDisable() {
    _plateMatched.Disconnect();
    _levelWon.Disconnect();
}

void Waiter::Update() {
    // There is no current state until StartWaiter has run, so earlier frames and matches do
    // nothing.
    if (WaitersStateBaseSO* state = _states.Current()) state->TickUpdated();
}

void Waiter::OnCustomerOrderCompleted() {
    if (WaitersStateBaseSO* state = _states.Current()) state->DoAction();
}

// A lost level changes nothing here. On a win the walk is stopped before the celebration begins,
// and EnterAside makes HasWon true, which a handover in progress checks before it continues the
// cycle.
void Waiter::OnLevelWon(bool won) {
    if (!won) return;
    Mover().StopMove();
    _states.EnterAside(levelWonState->Clone()).SetWaiter(*this);
    productHolder->gameObject().SetActive(false);
    WaiterPriceText().gameObject().SetActive(false);
}

// Reports each problem separately instead of stopping at the first. These references are used
// without a null test during play, for example levelWonState when the level is won. An empty path
// marks a problem with the object's components, not with a field.
void Waiter::Validate(engine::ValidationContext& context) const {
    if (states.empty()) context.Error("/states", "a waiter needs its states");
    for (std::size_t i = 0; i < states.size(); ++i)
        if (!states[i])
            context.Error("/states/" + std::to_string(i), "a waiter state must name a state asset");
    if (!levelWonState) context.Error("/levelWonState", "a waiter needs its celebration state");
    if (!productHolder) context.Error("/productHolder", "a waiter needs the place it carries products");
    if (!Animator) context.Error("/Animator", "a waiter needs its animator");
    if (!GetComponent<Brimvale::Mover>()) context.Error("", "a waiter needs a Mover on its object");
    if (!GetComponentInChildren<Brimvale::WaiterPriceText>())
        context.Error("", "a waiter needs a WaiterPriceText among its active children");
}

void Waiter::Describe(engine::Fields<Waiter>& f) {
    f("states", &Waiter::states);
    f("levelWonState", &Waiter::levelWonState);
    f("productHolder", &Waiter::productHolder);
    f("Animator", &Waiter::Animator);
}

}  // namespace Brimvale
