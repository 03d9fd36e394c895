/*
 * Builds a JSON snapshot of the running level's guests and tip coins by reading the live objects.
 * CustomersSection goes from the LevelManager instance to the current level and its controller,
 * then walks the controller's children and hands each guest to GuestEntry, which turns seat, state
 * and orders into plain values with StateText's help.
 */
#include "src/game/customers/CustomersDump.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "src/game/customers/CoinTip.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {
namespace {

// A state with no entry in EnumNames falls back to its number as text, so the dump still shows it.
std::string StateText(CustomerState state) {
    for (const auto& entry : EnumNames(state))
        if (entry.value == state) return std::string(entry.name);
    return std::to_string(static_cast<int>(state));
}

nlohmann::json GuestEntry(CustomerController& controller, Customer& guest) {
    // Starts as an array, not a null value, so a guest without orders dumps as [] instead of null.
    nlohmann::json orders = nlohmann::json::array();
    for (const CustomerOrderData& data : guest.orderData) {
        const CustomerOrder& order = data.CustomerOrder;
        orders.push_back(
            {{"recipe", order.recipe ? nlohmann::json(order.recipe->AssetId()) : nlohmann::json(nullptr)},
             {"onTheWay", order.onTheWay},
             {"reserved", order.isReservePancakeMachine}});
    }
    // The seat is the slot's index in controller.slots, found by pointer distance: the third slot
    // gives 2. That needs the slot pointer to point into that same array. A guest without a slot
    // keeps null.
    nlohmann::json seat = nullptr;
    if (const CustomerSlot* slot = controller.GetSlotByCustomer(guest)) seat = slot - controller.slots.data();
    return {{"name", guest.gameObject().Name()},
            {"seat", seat},
            {"state", StateText(guest.GetCustomerState())},
            {"orders", std::move(orders)},
            {"patience", guest.GetRemainTime()},
            {"totalPatience", guest.TotalWaitTime()},
            {"angry", guest.IsAngry()},
            {"tutorial", guest.IsTutorialCustomer()},
            {"servingWaiters", guest.currentServingWaiters.size()}};
}

}  // namespace

// Any missing link from manager to level to controller ends in a null section.
nlohmann::json CustomersSection(engine::Scene&) {
    LevelManager* manager = LevelManager::Instance();
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    CustomerController* controller = level ? level->customerController.Get() : nullptr;
    if (!controller) return nullptr;

    // Guests and coins hang under the controller; a guest walking out holds no seat but is
    // still in the café.
    nlohmann::json guests = nlohmann::json::array();
    nlohmann::json coins = nlohmann::json::array();
    // The two component checks are independent, and the loop looks only at the children
    // themselves, not at objects deeper down.
    for (engine::Transform* child : controller->transform().Children()) {
        if (Customer* guest = child->GetComponent<Customer>())
            guests.push_back(GuestEntry(*controller, *guest));
        if (const CoinTip* coin = child->GetComponent<CoinTip>())
            coins.push_back({{"tip", coin->TipAmount()}, {"landed", coin->IsCountDownActive()}});
    }
    return {{"spawning", controller->IsSpawning()},
            {"atOnce", controller->TotalCustomerAtTheSameTime()},
            {"seated", controller->customersList.size()},
            {"spawned", controller->TotalSpawnedCustomer()},
            {"left", controller->TotalLeavedCustomer()},
            {"guests", std::move(guests)},
            {"coins", std::move(coins)}};
}

}  // namespace Brimvale
