#pragma once
// ProductionData: one production lane of a multi-lane (pancake) machine. A lane owns one
// slot of the machine and the small dial over it; a tap on the machine starts the lowest
// idle lane, whose product grows in its slot over the production time. A finished lane
// records what its product holds (the base ingredient, then each topping or dip) and
// decides whether a topping may still go on it (CanAddIngredient).
//
// Cycle: idle → producing (EnableProduction) → finished, product in the slot
// (DisableProduction) → sent to a plate (OnSentToPlate) → producing again on a later tap.
// Lanes are made once when the multi-lane state is entered and live as long as that state.
//
// Declared beside the order data because the counter, below the machines, keeps the lanes
// and asks them; the lane's code lives with the machines (src/game/production).

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "src/game/orders/IngredientSO.h"

namespace Brimvale {

struct CustomerOrder;
class MiniTimer;
class MS_BaseProducerMultiply;
class ProductMachine;
class ProductOrder;
struct ProductMachineSlot;

class ProductionData {
public:
    ProductionData(Brimvale::MiniTimer* timer, Brimvale::ProductMachineSlot& slot,
                   MS_BaseProducerMultiply& owner, int index);

    // Fields in the order the game describes them.
    int Index = 0;
    bool IsActive = false;
    float CurrentTime = 0.0f;
    engine::Ref<Brimvale::MiniTimer> MiniTimer;
    // The product being made; empty while idle.
    engine::Ref<Brimvale::ProductOrder> ProductOrder;
    Brimvale::ProductMachineSlot* ProductMachineSlot = nullptr;
    engine::Ref<Brimvale::ProductMachine> ProductMachine;
    MS_BaseProducerMultiply* state = nullptr;
    std::vector<const IngredientSO*> AddedIngredients;
    bool OnSentToPlate = false;
    bool IsDipping = false;
    bool IsReserved = false;

    float TotalProductionTime() const { return _totalProductionTime; }

    // Starts a product in the lane's slot.
    void EnableProduction();
    void TickUpdate();
    // The product is finished: the slot opens for taps, the lane holds [base ingredient].
    void DisableProduction();

    // May this lane's product take the topping machine's ingredient now, given the open orders:
    // only while the extended list still begins some open recipe, and fewer lanes and plates
    // are heading for such recipes than there are orders for them.
    bool CanAddIngredient(Brimvale::ProductMachine& toppingMachine,
                          const std::vector<CustomerOrder*>& customerOrders) const;
    // `partial` is a valid beginning of the recipe or list: not longer, equal entry by entry.
    static bool StartsWith(std::span<const IngredientSO* const> recipe,
                           std::span<const IngredientSO* const> partial);
    static bool ListStartsWith(const std::vector<const IngredientSO*>& source,
                               const std::vector<const IngredientSO*>& partial);
    // Puts the topping on: its ingredient appended, its basePrice added to the product.
    void AddIngredient(Brimvale::ProductMachine& toppingMachine);

private:
    float _totalProductionTime = 0.0f;
};

}  // namespace Brimvale
