/*
 * Runs the serving counter: it places products on plates, matches finished plates to waiting
 * guests and empties plates into the bin. Guests arrive through the level's customer events, and
 * their orders are gathered afresh for each placement request. Placing a product marks its slot
 * busy, and matching passes over busy slots, so a plate is considered for a guest only after that
 * flag has been cleared. A match marks both plate and order, which keeps either from being used
 * twice and the plate out of the bin.
 */
#include "src/game/counter/PlateController.h"

#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/orders/ProductionData.h"

namespace Brimvale {

void PlateController::OnEnable() {
    // Only the counter its level names hears the level's guests; one outside a level (a
    // kitchen tried out on its own) is given its guests directly.
    const Level* level = GetComponentInParent<Level>();
    if (!level || level->plateController.Get() != this) return;
    CustomerController* guests = level->customerController.Get();
    if (!guests) return;
    _guests.emplace_back(guests->OnCustomerWaiting.Add(this, &PlateController::AddListToCustomerOrder));
    _guests.emplace_back(guests->OnServedWithoutReservation.Add(this, &PlateController::ReserveFixer));
    _guests.emplace_back(guests->OnCustomerRemoved.Add(this, &PlateController::RemoveCustomerOrderFromList));
}

// OnEnable appends three subscriptions each time, so they are dropped here; otherwise enabling
// again would pile up a second set.
void PlateController::OnDisable() {
    _guests.clear();
}

// Collects pointers into the guests' own order data, not copies, so reservations made through the
// list reach the real orders. The pointers can outlive a guest or its orders, hence the rebuild
// before every use.
void PlateController::CollectOrders() {
    _orders.clear();
    for (const engine::Ref<Customer>& ref : customers) {
        Customer* customer = ref.Get();
        // A guest destroyed without leaving its seat first has no orders left to serve.
        if (!customer) continue;
        for (CustomerOrderData& data : customer->orderData) _orders.push_back(&data.CustomerOrder);
    }
}

// Takes the first slot in list order that is free and whose plate accepts, then fills it at once.
// accepts may reserve an order as it says yes, so it runs after the slot's own checks, and add
// must follow every acceptance. Null means no plate took the product and no slot changed.
template <class Accepts, class Add>
TreskSlot* PlateController::ChooseFreeSlot(Accepts&& accepts, Add&& add) {
    CollectOrders();
    for (TreskSlot& slot : treskSlot) {
        if (slot.isBusy || slot.isWaiterComing) continue;
        if (!accepts(slot.plate)) continue;
        add(slot.plate);
        slot.isBusy = true;
        return &slot;
    }
    return nullptr;
}

TreskSlot* PlateController::TryAddIngredientToSelectedPlate(const ProductMachineOptions& machine) {
    return ChooseFreeSlot([&](const Plate& plate) { return plate.CanAddIngredient(machine, _orders); },
                          [&](Plate& plate) { plate.AddIngredient(machine.ingredient); });
}

TreskSlot* PlateController::TryAddGradientsToPlate(const std::vector<const IngredientSO*>& ings) {
    return ChooseFreeSlot([&](const Plate& plate) { return plate.CanAddIngredients(_orders, ings); },
                          [&](Plate& plate) { plate.AddIngredients(ings); });
}

ProductionData* PlateController::TryAddIngredientToSelectedPancakePlate(ProductMachine& toppingMachine) {
    CollectOrders();
    for (ProductionData* lane : PancakeSlots) {
        // The first lane that accepts gets the topping and is marked reserved; null lanes are
        // skipped.
        if (!lane || !lane->CanAddIngredient(toppingMachine, _orders)) continue;
        lane->IsReserved = true;
        lane->AddIngredient(toppingMachine);
        return lane;
    }
    return nullptr;
}

// Asks the same question as TryAddIngredientToSelectedPancakePlate but reserves no lane and adds
// nothing.
bool PlateController::CanAddIngToPancake(ProductMachine& machine) {
    CollectOrders();
    return std::ranges::any_of(PancakeSlots, [&](const ProductionData* lane) {
        return lane && lane->CanAddIngredient(machine, _orders);
    });
}

// Goes through the slots in order and gives each finished plate the matching order of the guest
// with the least time left. With two guests wanting the same recipe, at 12 and 8 remaining, the
// one at 8 gets the first plate and the one at 12 the next.
void PlateController::AnyCustomerOrderCompleted() {
    for (TreskSlot& slot : treskSlot) {
        if (slot.isBusy) continue;
        Plate& plate = slot.plate;
        if (!plate.ShouldCheckWithCustomer()) continue;
        Customer* chosenCustomer = nullptr;
        CustomerOrder* chosenOrder = nullptr;
        for (const engine::Ref<Customer>& ref : customers) {
            Customer* customer = ref.Get();
            if (!customer) continue;
            for (CustomerOrderData& data : customer->orderData) {
                CustomerOrder& order = data.CustomerOrder;
                // An order already on its way has its plate, so a second identical plate goes to
                // another order or stays unmatched.
                if (order.onTheWay || !plate.MatchesRecipe(*order.recipe)) continue;
                // Strictly less: on equal patience the earliest candidate keeps the plate.
                if (!chosenCustomer || customer->GetRemainTime() < chosenCustomer->GetRemainTime()) {
                    chosenCustomer = customer;
                    chosenOrder = &order;
                }
            }
        }
        if (!chosenOrder) continue;
        plate.MatchWithCustomer(*chosenCustomer, chosenOrder->recipe);
        // Set before the event and before the next slot is examined, so listeners see the finished
        // match and no later plate in this pass can claim the same order.
        chosenOrder->onTheWay = true;
        OnCustomerOrderCompleted.Raise();
    }
}

void PlateController::AddListToCustomerOrder(Customer& customer) {
    customers.emplace_back(customer);
    // A plate may have been finished before this guest came, since a base product is accepted even
    // when nobody wants it; checking now serves the guest from it at once.
    AnyCustomerOrderCompleted();
}

void PlateController::RemoveCustomerOrderFromList(Customer& customer) {
    const auto found = std::ranges::find(customers, engine::Ref<Customer>(customer));
    // A guest that is not in the list is ignored.
    if (found != customers.end()) customers.erase(found);
}

void PlateController::ReserveFixer(const RecipesSO* order) {
    for (const engine::Ref<Customer>& ref : customers) {
        Customer* customer = ref.Get();
        if (!customer) continue;
        for (CustomerOrderData& data : customer->orderData) {
            CustomerOrder& candidate = data.CustomerOrder;
            if (candidate.recipe != order || !candidate.isReservePancakeMachine) continue;
            candidate.isReservePancakeMachine = false;
            break;
        }
    }
}

// Compares addresses, not contents: the pointer must be to the plate inside a slot, and a copy of
// that plate finds nothing.
TreskSlot* PlateController::GetSlotByPlate(const Plate* plate) {
    const auto found =
        std::ranges::find_if(treskSlot, [plate](const TreskSlot& slot) { return &slot.plate == plate; });
    return found == treskSlot.end() ? nullptr : &*found;
}

void PlateController::AddPancakeProductionDataToList(ProductionData* data) {
    PancakeSlots.push_back(data);
}

void PlateController::Validate(engine::ValidationContext& context) const {
    for (std::size_t i = 0; i < treskSlot.size(); ++i)
        if (!treskSlot[i].slotPos)
            context.Error("/treskSlot/" + std::to_string(i) + "/slotPos",
                          "a counter slot needs the place products land on");
}

// A busy slot, one a waiter is heading for and a plate matched to a guest are all off limits, as
// is an empty plate.
bool PlateController::CanThrowAway(const TreskSlot& slot) {
    return slot.plate.AnyIngredients() && !slot.isBusy && !slot.isWaiterComing && !slot.plate.matchedCustomer;
}

// The only place the pick changes, so at most one plate is highlighted: the old highlight goes off
// before the new one comes on. Null just clears the pick.
void PlateController::Pick(TreskSlot* slot) {
    if (_pickedForBin && _pickedForBin->binHighlight) _pickedForBin->binHighlight->SetActive(false);
    _pickedForBin = slot;
    if (slot && slot->binHighlight) slot->binHighlight->SetActive(true);
}

bool PlateController::PickForBin(const engine::Transform& slotPos) {
    for (TreskSlot& slot : treskSlot) {
        if (slot.slotPos.Get() != &slotPos) continue;
        // Tapping the picked plate again puts it back. Tapping one that cannot be thrown away also
        // clears the pick, even if another plate held it.
        Pick(&slot == _pickedForBin || !CanThrowAway(slot) ? nullptr : &slot);
        return _pickedForBin != nullptr;
    }
    return false;
}

bool PlateController::ThrowAwayPicked() {
    // Remembered first, because Pick(nullptr) clears the member; the highlight goes off even when
    // Empty then refuses.
    TreskSlot* slot = _pickedForBin;
    Pick(nullptr);
    return Empty(slot);
}

bool PlateController::ThrowAway(const engine::Transform& slotPos) {
    for (TreskSlot& slot : treskSlot)
        if (slot.slotPos.Get() == &slotPos) {
            // Only this plate's own pick is dropped; another picked plate stays picked.
            if (&slot == _pickedForBin) Pick(nullptr);
            return Empty(&slot);
        }
    return false;
}

bool PlateController::Empty(TreskSlot* slot) {
    // A plate matched or taken since it was picked is no longer the player's to throw away.
    if (!slot || !CanThrowAway(*slot)) return false;
    // The objects are destroyed before ResetPlate, which clears the list that leads to them.
    // Products that are already gone are skipped.
    for (const engine::Ref<engine::GameObject>& product : slot->plate.onPlateProducts)
        if (engine::GameObject* object = product.Get()) scene().Destroy(*object);
    slot->plate.ResetPlate();
    slot->price = 0.0f;
    return true;
}

void PlateController::Describe(engine::Fields<PlateController>& f) {
    f("treskSlot", &PlateController::treskSlot);
}

}  // namespace Brimvale
