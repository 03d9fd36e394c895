// The "waiters" dump section, followed through one plate's trip in the real first level:
// a guest seated by the level itself, its dish put on a counter plate by hand.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/waiters/WaiterController.h"
#include "src/game/waiters/WaitersDump.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {
namespace {

// The test has to build the game scene itself, because the fixture makes only the world. Until
// then Section() has no level to describe, and level() dereferences currentLevel unchecked, so
// call it only after BuildGameScene().
struct WaitersDump : ::testing::Test {
    testing_support::GameWorld world;

    Level& level() { return *LevelManager::Require().currentLevel; }
    nlohmann::json Section() { return WaitersSection(world.scene()); }
    // The first waiter's entry, once it reads `state` (empty when it never does).
    nlohmann::json FirstWaiterIn(const std::string& state, float maxSeconds = 8.0f) {
        // Stepping in the loop's increment means the state is read before the world moves, so a
        // match that already holds costs no frame. The default 8 seconds allow at most 480 steps.
        // Running out returns a null json, which callers test with is_null().
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame, world.Step()) {
            const nlohmann::json waiters = Section();
            if (waiters.is_array() && !waiters.empty() && waiters[0]["state"] == state) return waiters[0];
        }
        return {};
    }
    // Up to maxSeconds * 60 steps, with one more check after the loop so that the last step's
    // effect counts too: 15 seconds give 900 steps and 901 checks.
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame, world.Step())
            if (condition()) return true;
        return condition();
    }
};

TEST_F(WaitersDump, FollowsAWaiterFromIdleThroughItsClaimToTheHandOver) {
    EXPECT_TRUE(Section().is_null()) << "no level yet";
    SaveLoadManager::SetLevel(0);  // the first level plays without the board
    world.BuildGameScene();
    world.Step();
    world.Seconds(1.2f);
    ASSERT_EQ(LevelManager::Require().State(), LevelManager::LevelStates::LevelPlaying);

    const nlohmann::json idle = Section();
    ASSERT_TRUE(idle.is_array());
    // These are asserts because idle[0] below may only be read from a non-empty array.
    ASSERT_EQ(idle.size(), level().waiterController->Waiters().size());
    ASSERT_FALSE(idle.empty());
    EXPECT_EQ(idle[0]["index"], 0);
    EXPECT_EQ(idle[0]["state"], "Idle");
    // An idle waiter's entry keeps these keys with null values; reading a missing key from a const
    // json is not allowed.
    EXPECT_TRUE(idle[0]["plate"].is_null());
    EXPECT_TRUE(idle[0]["guest"].is_null());
    EXPECT_TRUE(idle[0]["carrying"].is_null());
    EXPECT_EQ(idle[0]["position"].size(), 2u) << "x and z";

    // A waiting guest's dish lands on the second plate and the counter matches it.
    PlateController& counter = *level().plateController;
    ASSERT_TRUE(WaitUntil([&] { return !counter.customers.empty(); }, 15.0f)) << "no guest came";
    const RecipesSO* dish = counter.customers.front()->orderData.front().CustomerOrder.recipe;
    TreskSlot& slot = counter.treskSlot.at(1);
    // The plate gets exactly the recipe's ingredients so that the counter can match it to this
    // guest. The object named "Dish" and the price of 7 come back later in the carried dish.
    for (const IngredientSO* ingredient : dish->orderedIngredients) slot.plate.AddIngredient(ingredient);
    slot.plate.onPlateProducts.emplace_back(world.scene().CreateObject("Dish", slot.slotPos.Get()));
    slot.price = 7.0f;
    // No frame is stepped between this call and the next Section(), so the dump shows the waiter's
    // claim before he has walked anywhere.
    counter.AnyCustomerOrderCompleted();
    Customer* guest = slot.plate.matchedCustomer.Get();
    ASSERT_NE(guest, nullptr);
    CustomerController& seats = *level().customerController;
    // The seat number is the slot's distance from the start of the array: a pointer to the third
    // slot gives 2.
    const long seat = seats.GetSlotByCustomer(*guest) - seats.slots.data();

    const nlohmann::json coming = Section()[0];
    EXPECT_EQ(coming["state"], "ComingToPlates");
    EXPECT_EQ(coming["plate"], 1);
    EXPECT_EQ(coming["guest"], seat);
    EXPECT_EQ(coming["guestName"], guest->gameObject().Name());
    EXPECT_TRUE(coming["carrying"].is_null()) << "the dish is still on the counter";
    EXPECT_EQ(coming["moving"], "MovingToward");
    const engine::Vector3 slotAt = slot.slotPos->Position();
    ASSERT_EQ(coming["walkingTo"].size(), 2u);
    EXPECT_NEAR(coming["walkingTo"][0].get<float>(), slotAt.x, 0.01f);
    // The waiter stops 1.3 units along z from the plate, not on it: a slot at z 2.0 gives 3.3.
    EXPECT_NEAR(coming["walkingTo"][1].get<float>(), slotAt.z + 1.3f, 0.01f);

    const nlohmann::json going = FirstWaiterIn("GoingForCustomer");
    ASSERT_FALSE(going.is_null()) << "the waiter never took the plate";
    EXPECT_TRUE(going["plate"].is_null()) << "the plate is free once taken";
    EXPECT_EQ(going["guest"], seat);
    // The whole object is compared, so an extra key in the dump fails here as well as a wrong
    // value.
    EXPECT_EQ(going["carrying"], (nlohmann::json{{"recipe", dish->AssetId()},
                                                 {"products", nlohmann::json::array({"Dish"})},
                                                 {"price", 7.0f}}));

    // The search starts from the frame that read GoingForCustomer, so an Idle found here comes
    // after the trip and cannot be the one from the start.
    const nlohmann::json back = FirstWaiterIn("Idle");
    ASSERT_FALSE(back.is_null()) << "the waiter never came back";
    EXPECT_TRUE(back["carrying"].is_null()) << "the dish was handed over";
    EXPECT_TRUE(back["guest"].is_null());
}

}  // namespace
}  // namespace Brimvale
