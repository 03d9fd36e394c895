/*
 * Turns the running level into JSON by reading live objects and changing none of them itself.
 * WaitersSection goes from the level manager through the current level to its waiter controller,
 * and WaiterEntry builds one object per live waiter. Claims are looked up in the counter's slots
 * by comparing waiter pointers, so the output shows the counter's view rather than the waiter's
 * own. Whatever is absent is written as null under its usual key, so entries share one set of
 * keys.
 */
#include "src/game/waiters/WaitersDump.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterController.h"

namespace Brimvale {
namespace {

// "Brimvale::WS_ComingToPlates" reads as "ComingToPlates".
std::string StateText(const WaitersStateBaseSO* state) {
    // Dereferencing inside typeid yields the concrete state class, because the base is
    // polymorphic.
    if (!state) return "None";
    std::string name = engine::TypeName(typeid(*state));
    // In "Brimvale::WS_Idle" the last colon is at index 9, so ten characters go and "WS_Idle" is
    // left. A name without a colon is kept whole.
    if (const std::size_t colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    if (name.starts_with("WS_")) name.erase(0, 3);
    return name;
}

const char* MoveText(Mover::MoveState state) {
    switch (state) {
        case Mover::MoveState::Idle:
            return "Idle";
        case Mover::MoveState::MovingLerp:
            return "MovingLerp";
        case Mover::MoveState::MovingToward:
            return "MovingToward";
    }
    // Reached only by a value outside the enumerators above; with no default case, compilers can
    // warn when a new one is left out.
    return "?";
}

// Centimetres are plenty to see where a waiter stands.
nlohmann::json Point(engine::Vector3 p) {
    // 1.2345 becomes 123.45, then 123, then 1.23.
    auto round = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    // Two numbers in braces make a JSON array, [x, z]; the height is left out.
    return {round(p.x), round(p.z)};
}

// The slot whose plate this waiter has claimed: the counter's own record of the claim,
// which is what other waiters see.
nlohmann::json ClaimedSlot(const PlateController* counter, const Waiter& waiter) {
    if (!counter) return nullptr;
    for (std::size_t i = 0; i < counter->treskSlot.size(); ++i)
        if (counter->treskSlot[i].plate.matchedWaiter == &waiter) return i;
    // Null rather than a number, since 0 is a real slot.
    return nullptr;
}

// The guest carried to, or else the guest of the claimed plate.
Customer* ServedGuest(const PlateController* counter, const Waiter& waiter) {
    if (Customer* carriedTo = waiter.selectedCustomer.Get()) return carriedTo;
    if (!counter) return nullptr;
    // The first slot claimed by this waiter ends the search, even if its guest is already gone and
    // the result is null.
    for (const TreskSlot& slot : counter->treskSlot)
        if (slot.plate.matchedWaiter == &waiter) return slot.plate.matchedCustomer.Get();
    return nullptr;
}

nlohmann::json Carried(const Waiter& waiter) {
    // Made an array explicitly so that empty hands print as [] and not null.
    nlohmann::json products = nlohmann::json::array();
    if (const engine::Transform* holder = waiter.productHolder.Get())
        for (const engine::Transform* product : holder->Children())
            products.push_back(product->gameObject().Name());
    // The dish is remembered after the hand-over; it is carried only while a guest waits for it.
    if (products.empty() && !waiter.selectedCustomer) return nullptr;
    // Both branches are wrapped as json because the conditional operator needs a common type.
    return {{"recipe", waiter.selectedRecipe ? nlohmann::json(waiter.selectedRecipe->AssetId())
                                             : nlohmann::json(nullptr)},
            {"products", std::move(products)},
            {"price", waiter.ProductPrice()}};
}

nlohmann::json WaiterEntry(Level& level, Waiter& waiter) {
    const PlateController* counter = level.plateController.Get();
    nlohmann::json guest = nullptr;
    nlohmann::json guestName = nullptr;
    // Name and seat are filled separately: a guest without a slot still gives a name while "guest"
    // stays null. The seat number is the slot pointer's distance from the start of slots, so the
    // third slot gives 2; this relies on GetSlotByCustomer pointing into that same array.
    if (Customer* served = ServedGuest(counter, waiter)) {
        guestName = served->gameObject().Name();
        if (CustomerController* seats = level.customerController.Get())
            if (const CustomerSlot* seat = seats->GetSlotByCustomer(*served))
                guest = seat - seats->slots.data();
    }
    const Mover* mover = waiter.GetComponent<Mover>();
    nlohmann::json entry{
        {"index", waiter.WaiterIndex()},
        {"name", waiter.gameObject().Name()},
        {"state", StateText(waiter.CurrentState())},
        {"stateIndex", waiter.StateIndex()},
        {"won", waiter.HasWon()},
        {"position", Point(waiter.transform().Position())},
        {"moving", mover ? nlohmann::json(MoveText(mover->State())) : nlohmann::json(nullptr)},
        {"walkingTo", nullptr},
        {"frozen", mover && mover->ForceStop()},
        {"plate", ClaimedSlot(counter, waiter)},
        {"guest", std::move(guest)},
        {"guestName", std::move(guestName)},
        {"carrying", Carried(waiter)},
        {"animation",
         waiter.Animator ? nlohmann::json(waiter.Animator->CurrentState()) : nlohmann::json(nullptr)}};
    // Replaces the null set above only while the mover is under way, so an idle waiter shows no
    // destination.
    if (mover && mover->State() != Mover::MoveState::Idle) entry["walkingTo"] = Point(mover->EndPoint());
    return entry;
}

}  // namespace

nlohmann::json WaitersSection(engine::Scene&) {
    LevelManager* manager = LevelManager::Instance();
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    if (!level) return nullptr;
    // From here the result is an array, so [] means a level without live waiters and null means no
    // level.
    nlohmann::json waiters = nlohmann::json::array();
    if (const WaiterController* controller = level->waiterController.Get())
        for (const engine::Ref<Waiter>& waiter : controller->Waiters())
            if (Waiter* live = waiter.Get()) waiters.push_back(WaiterEntry(*level, *live));
    return waiters;
}

}  // namespace Brimvale
