#pragma once
// PlateController: the serving counter of a level. It decides every step of a product's
// road to a guest: which plate a product may go to, which pancake in the making may take a
// topping, which waiting guest a finished plate belongs to, and the pancake reservations.
// It keeps the guests waiting for their orders and every lane of the level's multi-lane
// machines. Searches go through slots, lanes, guests and orders in list order and take the
// first fit; only the matching pass prefers the guest with the least patience left.
//
// Each search first gathers the open orders afresh (guest by guest, order by order);
// nothing is cached between calls. An operation that chooses nothing returns null and
// changes nothing. The slots are authored and never added or removed, so a TreskSlot* or
// Plate* stays valid for the level's life. While enabled, the counter of a level hears its
// guests through the level's customer controller: waiting (AddListToCustomerOrder), served
// without a reservation (ReserveFixer) and leaving (RemoveCustomerOrderFromList).
//
// The bin beside the plates takes what went wrong: a plate tapped is picked (tapped again,
// put back), the bin then empties it; or the plate is dragged onto the bin. Only a plate
// holding something that no guest is waiting for on it and no waiter is coming to take can
// be picked or thrown away.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/game/counter/TreskSlot.h"
#include "src/game/customers/Customer.h"

namespace Brimvale {

class ProductMachine;
class ProductionData;

class PlateController : public engine::Component {
public:
    std::vector<TreskSlot> treskSlot;
    std::vector<engine::Ref<Customer>> customers;                  // in the order they started waiting
    engine::OwnedEvent<PlateController> OnCustomerOrderCompleted;  // a plate was matched to a guest
    // Every lane of every multi-lane machine, machine by machine, lane by lane. The lanes
    // belong to their machines' states, which live as long as this level.
    std::vector<ProductionData*> PancakeSlots;

    // A finished single product of the machine with these options: the first free slot whose
    // plate accepts the machine's ingredient gets it appended and is marked busy.
    TreskSlot* TryAddIngredientToSelectedPlate(const ProductMachineOptions& machine);
    // A finished pancake with its toppings: the first free empty pancake plate whose order
    // search reserves an order gets all of them appended and is marked busy.
    TreskSlot* TryAddGradientsToPlate(const std::vector<const IngredientSO*>& ings);
    // A topping machine's ingredient onto the first lane that may take it (the lane reads
    // the machine).
    ProductionData* TryAddIngredientToSelectedPancakePlate(ProductMachine& toppingMachine);
    // Whether any lane would take the machine's ingredient now; changes nothing.
    bool CanAddIngToPancake(ProductMachine& machine);

    // The matching pass: each settled plate goes to the open order it matches exactly
    // whose guest has the least patience left (earliest guest and order on ties); the
    // order is then on its way and OnCustomerOrderCompleted is raised once per match.
    void AnyCustomerOrderCompleted();

    // A guest starts waiting; a plate already holding its dish is matched at once.
    void AddListToCustomerOrder(Customer& customer);
    // A guest leaves its seat; plates already matched to it stay matched.
    void RemoveCustomerOrderFromList(Customer& customer);
    // Releases, per waiting guest, the first reservation held for this recipe.
    void ReserveFixer(const RecipesSO* order);

    TreskSlot* GetSlotByPlate(const Plate* plate);

    // The plate at this slot position is picked for the bin, or put back if it was; one that
    // cannot go to the bin is not picked. Whether a plate is picked now.
    bool PickForBin(const engine::Transform& slotPos);
    // Empties the picked plate, its products gone; false when none is picked.
    bool ThrowAwayPicked();
    // Empties the plate at this slot position (dragged onto the bin); false when it may not go.
    bool ThrowAway(const engine::Transform& slotPos);
    const TreskSlot* PickedForBin() const { return _pickedForBin; }
    static bool CanThrowAway(const TreskSlot& slot);
    void AddPancakeProductionDataToList(ProductionData* data);

    static void Describe(engine::Fields<PlateController>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectOrders();
    template <class Accepts, class Add>
    TreskSlot* ChooseFreeSlot(Accepts&& accepts, Add&& add);

    std::vector<CustomerOrder*> _orders;  // scratch, refilled by every search
    void Pick(TreskSlot* slot);
    bool Empty(TreskSlot* slot);

    std::vector<engine::ScopedConnection> _guests;
    TreskSlot* _pickedForBin = nullptr;
};

}  // namespace Brimvale
