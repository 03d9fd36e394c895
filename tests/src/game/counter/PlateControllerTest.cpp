/*
 * Checks the counter's choices: which plate takes a product, which guest gets a filled plate, and
 * which griddle lane takes a topping. Tests lay out slots, guests and lanes in a CounterKitchen
 * and call the controller directly. Adding a product marks its slot busy, as if in flight; since
 * nothing flies here, a test clears isBusy by hand before it expects that plate to be matched or
 * filled further. A match is visible in three places: the plate's matchedCustomer, the order's
 * onTheWay and the kitchen's raised count. Ingredients and dishes are compared by address, so they
 * must come from the same kitchen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/counter/PlateController.h"
#include "tests/src/game/counter/CounterKitchen.h"

namespace Brimvale {
namespace {

using testing_support::CounterKitchen;
using Type = ProductMachineType;

// The counter reference points into k, so k has to stay declared first.
struct PlateControllerTest : ::testing::Test {
    CounterKitchen k;
    PlateController& counter = k.controller;
    // Gives a braced list the vector type that EXPECT_EQ needs. The comparison is by pointer and
    // in order, so pancake then honey is not equal to honey then pancake.
    std::vector<const IngredientSO*> Ings(std::initializer_list<const IngredientSO*> list) { return list; }
};

// Slot 0 is for pancakes, so three coffees in a row get slot 1, then slot 2 because slot 1 is
// still busy, then null. No guest is needed for a first coffee on an empty plate.
TEST_F(PlateControllerTest, AProductGoesToTheFirstFreeAcceptingPlateWhichTurnsBusy) {
    k.SetSlots({Type::Pancake, Type::CoffeeMachine, Type::CoffeeMachine});
    TreskSlot* first = counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options());
    ASSERT_EQ(first, &k.Slot(1)) << "the pancake plate refuses coffee";
    EXPECT_TRUE(first->isBusy);
    EXPECT_EQ(first->plate.ingredients, Ings({&k.coffee}));
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), &k.Slot(2))
        << "a busy slot is skipped";
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), nullptr);
    EXPECT_EQ(k.PlateOf(1).ingredients.size(), 1u) << "a refused product changes no plate";
}

TEST_F(PlateControllerTest, ASlotAWaiterIsComingForIsSkipped) {
    k.SetSlots({Type::CoffeeMachine, Type::CoffeeMachine});
    // The plate is empty and the slot is not busy, so this flag alone has to turn the coffee away.
    k.Slot(0).isWaiterComing = true;
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), &k.Slot(1));
    EXPECT_TRUE(k.PlateOf(0).ingredients.empty());
    EXPECT_FALSE(k.Slot(0).isBusy);
}

TEST_F(PlateControllerTest, ASecondCoffeeGoesOnTheSamePlateOnlyForADoubleCoffeeOrder) {
    k.SetSlots({Type::CoffeeMachine});
    k.Waiting({&k.coffeeDish}, 10.0f);
    ASSERT_NE(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), nullptr);
    // Without this the next refusal would prove nothing, because a busy slot is skipped whatever
    // the orders are. Now it comes from the orders: one coffee on the plate plus another makes
    // two, and the open dish has one.
    k.Slot(0).isBusy = false;  // landed
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), nullptr);
    k.Waiting({&k.doubleCoffee}, 10.0f);
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), &k.Slot(0));
    EXPECT_EQ(k.PlateOf(0).ingredients, Ings({&k.coffee, &k.coffee}));
}

// The plate holds a plain pancake throughout, and honey fits it just as long as a guest in the
// list wants a honey pancake. A result remembered from an earlier search would fail one of the two
// checks.
TEST_F(PlateControllerTest, OpenOrdersAreGatheredAfreshForEverySearch) {
    k.SetSlots({Type::Pancake});
    k.PlateOf(0).ingredients = {&k.pancake};
    Customer& guest = k.Waiting({&k.honeyPancake}, 10.0f);
    counter.RemoveCustomerOrderFromList(guest);
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.honeyMachine.Options()), nullptr) << "the guest left";
    // Pushed straight into the list, so that no matching pass runs in between.
    counter.customers.emplace_back(guest);
    EXPECT_EQ(counter.TryAddIngredientToSelectedPlate(k.honeyMachine.Options()), &k.Slot(0));
}

// Unlike a single product, a finished pancake is placed against a specific order, which is then
// reserved. Two honey pancake orders therefore allow two placements, in slots 1 and 2.
TEST_F(PlateControllerTest, AFinishedPancakeNeedsAnExactOrderAndReservesOnePerPancake) {
    k.SetSlots({Type::CoffeeMachine, Type::Pancake, Type::Pancake, Type::Pancake});
    Customer& first = k.Waiting({&k.coffeeDish, &k.honeyPancake}, 10.0f);
    Customer& second = k.Waiting({&k.honeyPancake}, 10.0f);

    // Three pancake plates are free, so the refusal comes from the orders. It must also leave no
    // reservation behind.
    EXPECT_EQ(counter.TryAddGradientsToPlate(Ings({&k.pancake})), nullptr) << "no order is a plain pancake";
    EXPECT_FALSE(first.AnyOrderHasReserved());

    TreskSlot* a = counter.TryAddGradientsToPlate(Ings({&k.pancake, &k.honey}));
    ASSERT_EQ(a, &k.Slot(1));
    EXPECT_TRUE(a->isBusy);
    EXPECT_EQ(a->plate.ingredients, Ings({&k.pancake, &k.honey}));
    // The reserved order is the guest's second one, at index 1; the coffee before it is passed
    // over.
    EXPECT_TRUE(CounterKitchen::Order(first, 1).isReservePancakeMachine);
    EXPECT_FALSE(CounterKitchen::Order(second, 0).isReservePancakeMachine);

    EXPECT_EQ(counter.TryAddGradientsToPlate(Ings({&k.pancake, &k.honey})), &k.Slot(2));
    EXPECT_TRUE(CounterKitchen::Order(second, 0).isReservePancakeMachine);

    // Slot 3 is still free and accepts pancakes, so the lack of an unreserved order is what stops
    // the third one.
    EXPECT_EQ(counter.TryAddGradientsToPlate(Ings({&k.pancake, &k.honey})), nullptr)
        << "every order is reserved";
    EXPECT_TRUE(k.PlateOf(3).ingredients.empty());
}

TEST_F(PlateControllerTest, APlateGoesToTheGuestWithTheLeastPatienceAndTheEarlierOneOnTies) {
    struct Case {
        float firstPatience, secondPatience;
        int winner;
    };
    for (const Case c : {Case{10.0f, 4.0f, 1}, Case{4.0f, 10.0f, 0}, Case{6.0f, 6.0f, 0}}) {
        // A match stays on its plate and order, so each case needs a kitchen of its own; raised
        // also starts from zero again.
        CounterKitchen kitchen;
        kitchen.SetSlots({Type::Pancake});
        // Array order is registration order. With patience 10 and 4 the second guest wins, and
        // with 6 and 6 the first does.
        Customer* guests[] = {&kitchen.Waiting({&kitchen.honeyPancake}, c.firstPatience),
                              &kitchen.Waiting({&kitchen.honeyPancake}, c.secondPatience)};
        kitchen.PlateOf(0).ingredients = {&kitchen.pancake, &kitchen.honey};
        kitchen.controller.AnyCustomerOrderCompleted();
        const std::string label = std::to_string(c.firstPatience) + " vs " + std::to_string(c.secondPatience);
        EXPECT_EQ(kitchen.PlateOf(0).matchedCustomer, guests[c.winner]) << label;
        EXPECT_EQ(kitchen.PlateOf(0).matchedRecipe, &kitchen.honeyPancake) << label;
        EXPECT_TRUE(CounterKitchen::Order(*guests[c.winner], 0).onTheWay) << label;
        EXPECT_FALSE(CounterKitchen::Order(*guests[1 - c.winner], 0).onTheWay) << label;
        EXPECT_EQ(kitchen.raised, 1) << label;
    }
}

// The empty plate in the middle is passed over and does not end the pass. Two coffee plates meet
// two coffee orders, so both orders end up on their way and raised reaches 2.
TEST_F(PlateControllerTest, AmongOneGuestsOrdersTheFirstMatchingOneIsServedFirst) {
    k.SetSlots({Type::CoffeeMachine, Type::CoffeeMachine, Type::CoffeeMachine});
    Customer& guest = k.Waiting({&k.plainPancake, &k.coffeeDish, &k.coffeeDish}, 5.0f);
    k.PlateOf(0).ingredients = {&k.coffee};
    k.PlateOf(2).ingredients = {&k.coffee};
    counter.AnyCustomerOrderCompleted();
    EXPECT_FALSE(CounterKitchen::Order(guest, 0).onTheWay);
    EXPECT_TRUE(CounterKitchen::Order(guest, 1).onTheWay);
    EXPECT_TRUE(CounterKitchen::Order(guest, 2).onTheWay) << "several plates are matched in one pass";
    EXPECT_EQ(k.PlateOf(0).matchedCustomer, &guest);
    EXPECT_EQ(k.PlateOf(2).matchedCustomer, &guest);
    EXPECT_EQ(k.raised, 2);
}

TEST_F(PlateControllerTest, ThePlateEarlierOnTheCounterTakesTheOnlyOrderAndIsMatchedOnce) {
    k.SetSlots({Type::CoffeeMachine, Type::CoffeeMachine});
    Customer& guest = k.Waiting({&k.coffeeDish}, 5.0f);
    k.PlateOf(0).ingredients = {&k.coffee};
    k.PlateOf(1).ingredients = {&k.coffee};
    counter.AnyCustomerOrderCompleted();
    EXPECT_EQ(k.PlateOf(0).matchedCustomer, &guest);
    EXPECT_FALSE(k.PlateOf(1).matchedCustomer);
    // The second pass finds plate 0 matched and the guest's one order on its way, so plate 1 has
    // nothing to take.
    counter.AnyCustomerOrderCompleted();
    EXPECT_EQ(k.raised, 1) << "a matched plate and an order on its way are not matched again";
    EXPECT_FALSE(k.PlateOf(1).matchedCustomer);
}

TEST_F(PlateControllerTest, AFlyingProductIsMatchedOnlyOnceItHasLanded) {
    k.SetSlots({Type::CoffeeMachine});
    Customer& guest = k.Waiting({&k.coffeeDish}, 5.0f);
    ASSERT_NE(counter.TryAddIngredientToSelectedPlate(k.coffeeMachine.Options()), nullptr);
    // The plate already holds the right coffee, but its slot is still busy, so this pass must
    // leave it alone.
    counter.AnyCustomerOrderCompleted();
    EXPECT_FALSE(k.PlateOf(0).matchedCustomer);
    EXPECT_EQ(k.raised, 0);
    k.Slot(0).isBusy = false;
    counter.AnyCustomerOrderCompleted();
    EXPECT_EQ(k.PlateOf(0).matchedCustomer, &guest);
    EXPECT_EQ(k.raised, 1);
}

// Each plate fails for one reason: the coffee fits its order but is burned, and the pancake with
// honey lacks the strawberry of the three-part dish.
TEST_F(PlateControllerTest, NeitherABurnedPlateNorAPartialDishIsMatched) {
    k.SetSlots({Type::CoffeeMachine, Type::Pancake});
    k.Waiting({&k.coffeeDish, &k.honeyStrawberryPancake}, 5.0f);
    k.PlateOf(0).ingredients = {&k.coffee};
    k.PlateOf(0).plateBurned = true;
    k.PlateOf(1).ingredients = {&k.pancake, &k.honey};
    counter.AnyCustomerOrderCompleted();
    EXPECT_FALSE(k.PlateOf(0).matchedCustomer);
    EXPECT_FALSE(k.PlateOf(1).matchedCustomer);
    EXPECT_EQ(k.raised, 0);
}

TEST_F(PlateControllerTest, ANewlyWaitingGuestGetsAPlateAlreadyHoldingItsDish) {
    k.SetSlots({Type::CoffeeMachine});
    k.PlateOf(0).ingredients = {&k.coffee};
    // Made with Guest and not Waiting, because registering through the controller is what is
    // tested: it must run the matching pass itself.
    Customer& guest = k.Guest({&k.coffeeDish}, 20.0f);
    counter.AddListToCustomerOrder(guest);
    ASSERT_EQ(counter.customers.size(), 1u);
    EXPECT_EQ(counter.customers[0], &guest);
    EXPECT_EQ(k.PlateOf(0).matchedCustomer, &guest);
    EXPECT_EQ(k.raised, 1);
}

TEST_F(PlateControllerTest, AGuestLeavingKeepsItsMatchedPlateUntilItIsGone) {
    k.SetSlots({Type::CoffeeMachine});
    // Patience 1 against 9 makes this guest win the plate, which the rest of the test depends on.
    Customer& leaving = k.Waiting({&k.coffeeDish}, 1.0f);
    Customer& staying = k.Waiting({&k.coffeeDish}, 9.0f);
    k.PlateOf(0).ingredients = {&k.coffee};
    counter.AnyCustomerOrderCompleted();
    ASSERT_EQ(k.PlateOf(0).matchedCustomer, &leaving);

    counter.RemoveCustomerOrderFromList(leaving);
    counter.RemoveCustomerOrderFromList(leaving);  // not there any more: nothing happens
    ASSERT_EQ(counter.customers.size(), 1u);
    EXPECT_EQ(counter.customers[0], &staying);
    counter.AnyCustomerOrderCompleted();
    EXPECT_EQ(k.PlateOf(0).matchedCustomer, &leaving) << "still matched while the guest exists";

    // Leaving the list does not free the plate; the end of the guest object does. A frame runs
    // after the destroy and before the next pass, and the leaving reference must not be used from
    // here on.
    k.scene.Destroy(leaving.gameObject());
    k.scene.Step(1.0f / 60);
    counter.AnyCustomerOrderCompleted();
    EXPECT_EQ(k.PlateOf(0).matchedCustomer, &staying) << "the plate of a guest who is gone is free again";
    // One for the first match and one for the rematch; the pass in between added nothing.
    EXPECT_EQ(k.raised, 2);
}

// For each guest the search passes over other dishes and unreserved orders, releases the first
// order that is both this dish and reserved, and moves on. Here that is order 1 of a and order 1
// of b, and nothing for c.
TEST_F(PlateControllerTest, ReserveFixerReleasesTheFirstReservationOfTheDishPerGuest) {
    Customer& a = k.Waiting({&k.honeyPancake, &k.honeyPancake, &k.honeyPancake}, 5.0f);
    Customer& b = k.Waiting({&k.strawberryPancake, &k.honeyPancake}, 5.0f);
    Customer& c = k.Waiting({&k.strawberryPancake}, 5.0f);
    CounterKitchen::Order(a, 1).isReservePancakeMachine = true;
    CounterKitchen::Order(a, 2).isReservePancakeMachine = true;
    CounterKitchen::Order(b, 0).isReservePancakeMachine = true;
    CounterKitchen::Order(b, 1).isReservePancakeMachine = true;
    CounterKitchen::Order(c, 0).isReservePancakeMachine = true;

    counter.ReserveFixer(&k.honeyPancake);

    EXPECT_FALSE(CounterKitchen::Order(a, 0).isReservePancakeMachine);
    EXPECT_FALSE(CounterKitchen::Order(a, 1).isReservePancakeMachine)
        << "the unreserved order 0 is passed over";
    EXPECT_TRUE(CounterKitchen::Order(a, 2).isReservePancakeMachine) << "at most one per guest";
    EXPECT_TRUE(CounterKitchen::Order(b, 0).isReservePancakeMachine) << "another dish";
    EXPECT_FALSE(CounterKitchen::Order(b, 1).isReservePancakeMachine) << "every guest is visited";
    EXPECT_TRUE(CounterKitchen::Order(c, 0).isReservePancakeMachine);
}

// Plates are found by address and not by content, so a plate outside the counter's list gives
// null.
TEST_F(PlateControllerTest, FindsTheSlotOfAPlate) {
    k.SetSlots({Type::CoffeeMachine, Type::Pancake});
    EXPECT_EQ(counter.GetSlotByPlate(&k.PlateOf(1)), &k.Slot(1));
    const Plate elsewhere;
    EXPECT_EQ(counter.GetSlotByPlate(&elsewhere), nullptr);
}

// The order matters because a topping goes to the first lane that can take it. A lane without a
// pancake is registered too.
TEST_F(PlateControllerTest, LanesAreKeptInRegistrationOrder) {
    ProductionData& a = k.Lane({});
    ProductionData& b = k.Lane({&k.pancake});
    ASSERT_EQ(counter.PancakeSlots.size(), 2u);
    EXPECT_EQ(counter.PancakeSlots[0], &a);
    EXPECT_EQ(counter.PancakeSlots[1], &b);
}

TEST_F(PlateControllerTest, AToppingGoesOnTheFirstLaneThatMayTakeIt) {
    // The machine keeps a pointer to these options, so a price set after the kitchen is built
    // still counts.
    k.honeyOptions.basePrice = 3.0f;
    k.Waiting({&k.honeyPancake, &k.strawberryPancake}, 5.0f);
    counter.PancakeSlots.push_back(nullptr);  // an absent entry is skipped
    ProductionData& empty = k.Lane({});
    ProductionData& sent = k.Lane({&k.pancake});
    sent.OnSentToPlate = true;
    ProductionData& ready = k.Lane({&k.pancake});
    ProductionData& later = k.Lane({&k.pancake});

    EXPECT_TRUE(counter.CanAddIngToPancake(k.honeyMachine));
    EXPECT_EQ(ready.AddedIngredients, Ings({&k.pancake})) << "asking changes nothing";

    // The search passes the null entry, the lane without a pancake and the one already sent to a
    // plate, then stops at the first plain pancake left.
    EXPECT_EQ(counter.TryAddIngredientToSelectedPancakePlate(k.honeyMachine), &ready);
    EXPECT_EQ(ready.AddedIngredients, Ings({&k.pancake, &k.honey}));
    EXPECT_FALSE(ready.IsReserved) << "the reservation ends once the topping is on";
    EXPECT_FLOAT_EQ(ready.ProductMachineSlot->productOrder->productPrice, 3.0f);
    EXPECT_TRUE(empty.AddedIngredients.empty());

    // The later lane still holds a plain pancake, yet honey is refused because the one honey order
    // is already covered by the ready lane.
    EXPECT_FALSE(counter.CanAddIngToPancake(k.honeyMachine)) << "one honey pancake for one order";
    EXPECT_EQ(counter.TryAddIngredientToSelectedPancakePlate(k.honeyMachine), nullptr);
    EXPECT_EQ(later.AddedIngredients, Ings({&k.pancake}));
    // Strawberry skips the ready lane, since no order combines honey with strawberry, and goes to
    // the plain pancake behind it.
    EXPECT_EQ(counter.TryAddIngredientToSelectedPancakePlate(k.strawberryMachine), &later);
}

}  // namespace
}  // namespace Brimvale
