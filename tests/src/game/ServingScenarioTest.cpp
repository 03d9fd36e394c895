// Serving played through the real game: the serving level's machines make products, the
// player's taps send them to the counter's plates, and finished plates are matched to the
// waiting guests — the least patient first — with pancake reservations kept on the way.
#include <gtest/gtest.h>

#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

// Each test gets its own café and its own count of completed matches. Tests call this Play, not
// the café's, when they need the count.
struct Serving : ::testing::Test {
    ServingCafe cafe;
    int matches = 0;

    void Play(const std::function<void(Level&)>& beforePlay = {}) {
        cafe.Play(beforePlay);
        // Subscribing has to follow the café's Play, because the counter is reached through the
        // level that Play loads.
        cafe.plates().OnCustomerOrderCompleted.Add([this] { ++matches; });
    }
    // Refers into the guest's own list, so the result must not be kept across a change to
    // orderData. A bad index throws from at().
    const CustomerOrder& Order(const Customer& guest, std::size_t index = 0) {
        return guest.orderData.at(index).CustomerOrder;
    }
    // A finished pancake in this lane, topped with honey, tapped onto a plate and landed.
    void ServeHoneyPancake(int laneIndex) {
        // An ASSERT that fails in this helper leaves the helper only, and the calling test goes on
        // to its own checks.
        ProductMachineSlot& slot = cafe.BakePancake(laneIndex);
        ASSERT_EQ(cafe.Top(ProductMachineType::Honey), &cafe.lane(laneIndex));
        cafe.Click(cafe.ProductPoint(slot));
        ASSERT_FALSE(slot.isOccupied) << "the honey pancake was not sent";
        cafe.world.Seconds(ServingCafe::kFlight);
    }
    // Two lanes on the griddle, as a slot power-up of one gives before play.
    void PlayWithTwoLanes() {
        // The upgrade goes in as beforePlay, when the level already exists but Play has not yet
        // waited for its machines to be ready.
        Play([this](Level&) { cafe.griddle().currentOption().ApplyUpgradeSlotCount(1); });
    }
};

TEST_F(Serving, ACoffeeAndAToppedPancakeGoToTheGuestsWhoOrderedThem) {
    Play();
    Customer& coffeeGuest = cafe.Guest({"coffee"}, 25.0f);
    Customer& pancakeGuest = cafe.Guest({"pancake_honey"}, 25.0f);

    // The coffee machine brews on its own; the griddle starts at a tap.
    cafe.Click(cafe.MachinePoint(cafe.griddle()));
    // The pancake bakes during the coffee's wait and flight, so its own wait further down begins
    // part-way through.
    ProductMachineSlot& cup = cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    cafe.Click(cafe.ProductPoint(cup));
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_EQ(matches, 1) << "matched in the frame the coffee landed";

    ProductMachineSlot& pancake = cafe.WaitForProduct(cafe.griddle(), 0, 5.0f);
    // Remembered before the tap, because sending the dish frees the slot and the check on the
    // honey comes after landing.
    ProductOrder* dish = pancake.productOrder.Get();
    ASSERT_EQ(cafe.Top(ProductMachineType::Honey), &cafe.lane(0));
    cafe.Click(cafe.ProductPoint(pancake));
    cafe.world.Seconds(ServingCafe::kFlight);
    ASSERT_EQ(dish->holder->ChildCount(), 1u) << "the honey rides on the pancake";
    EXPECT_EQ(cafe.plate(ServingCafe::kPancakePlate0).onPlateProducts.size(), 1u) << "one dish on the plate";

    const TreskSlot& coffeePlate = cafe.counterSlot(ServingCafe::kCoffeePlate0);
    EXPECT_EQ(coffeePlate.plate.matchedCustomer.Get(), &coffeeGuest);
    EXPECT_EQ(coffeePlate.plate.matchedRecipe, cafe.recipe("coffee"));
    EXPECT_FLOAT_EQ(coffeePlate.price, 10.0f);
    EXPECT_TRUE(Order(coffeeGuest).onTheWay);

    const TreskSlot& pancakePlate = cafe.counterSlot(ServingCafe::kPancakePlate0);
    EXPECT_EQ(pancakePlate.plate.matchedCustomer.Get(), &pancakeGuest);
    EXPECT_EQ(pancakePlate.plate.matchedRecipe, cafe.recipe("pancake_honey"));
    // The ingredients list the pancake and its honey separately, although onPlateProducts counts
    // them as one dish.
    EXPECT_EQ(pancakePlate.plate.ingredients, cafe.ingredients({"pancake", "honey"}));
    // A plain pancake is priced at 14 in a later test, so the honey accounts for 4 of this 18.
    EXPECT_FLOAT_EQ(pancakePlate.price, 18.0f);
    EXPECT_TRUE(Order(pancakeGuest).onTheWay);
    EXPECT_EQ(matches, 2);
}

TEST_F(Serving, AFinishedPlateGoesToTheLeastPatientGuestAndTiesToTheFirstWaiting) {
    struct Case {
        float firstPatience, secondPatience;
        int expectedGuest;
    };
    // With 10 s against 4 s the second guest wins, and with 4 s against 10 s the first does. Equal
    // patience of 6 s falls to the first, so the order of registration decides only ties.
    for (const Case& c : {Case{10.0f, 4.0f, 1}, Case{4.0f, 10.0f, 0}, Case{6.0f, 6.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.firstPatience << " s and " << c.secondPatience << " s");
        // Each case needs empty plates and no earlier guests, so it plays a café of its own, and
        // the fixture's café stays unplayed in this test.
        ServingCafe fresh;
        fresh.Play();
        Customer* guests[] = {&fresh.Guest({"pancake_honey"}, c.firstPatience),
                              &fresh.Guest({"pancake_honey"}, c.secondPatience)};
        ProductMachineSlot& slot = fresh.BakePancake(0);
        ASSERT_NE(fresh.Top(ProductMachineType::Honey), nullptr);
        fresh.Click(fresh.ProductPoint(slot));
        fresh.world.Seconds(ServingCafe::kFlight);
        const Plate& plate = fresh.plate(ServingCafe::kPancakePlate0);
        EXPECT_EQ(plate.matchedCustomer.Get(), guests[c.expectedGuest]);
        EXPECT_TRUE(guests[c.expectedGuest]->orderData[0].CustomerOrder.onTheWay);
        // With two guests, 1 minus the expected index gives the other one, who must still be
        // waiting for a dish.
        EXPECT_FALSE(guests[1 - c.expectedGuest]->orderData[0].CustomerOrder.onTheWay);
    }
}

TEST_F(Serving, ToppingsGoOnlyWhileFewerPancakesThanOrdersAreHeadingForTheDish) {
    PlayWithTwoLanes();
    cafe.Guest({"pancake_honey"}, 20.0f);
    cafe.BakePancake(0);
    cafe.BakePancake(1);

    EXPECT_EQ(cafe.Top(ProductMachineType::Honey), &cafe.lane(0)) << "lane order";
    EXPECT_EQ(cafe.Top(ProductMachineType::Honey), nullptr) << "one order, one honey pancake already";
    EXPECT_EQ(cafe.Top(ProductMachineType::Straw), nullptr) << "nobody wants strawberries";

    // Before this guest there was one honey pancake for one order, and 1 < 1 refused another. Now
    // 1 < 2 lets the second lane take the honey.
    cafe.Guest({"pancake_honey"}, 20.0f);
    EXPECT_EQ(cafe.Top(ProductMachineType::Honey), &cafe.lane(1)) << "a second order makes room for a second";
    EXPECT_EQ(cafe.lane(1).AddedIngredients, cafe.ingredients({"pancake", "honey"}));
    // The price already includes the topping while the pancake is still in its lane, before any
    // tap sends it to a plate.
    EXPECT_FLOAT_EQ(cafe.lane(1).ProductMachineSlot->productOrder->productPrice, 18.0f);
}

TEST_F(Serving, AGuestServedWithoutAReservationReleasesTheOneHeldForItsDish) {
    Play();
    Customer& patient = cafe.Guest({"pancake_honey"}, 20.0f);
    Customer& hurried = cafe.Guest({"pancake_honey"}, 3.0f);

    // The tap reserves the first unreserved order; the landed plate goes to the hurried guest.
    ServeHoneyPancake(0);
    EXPECT_TRUE(Order(patient).isReservePancakeMachine);
    EXPECT_FALSE(Order(hurried).isReservePancakeMachine);
    EXPECT_EQ(cafe.plate(ServingCafe::kPancakePlate0).matchedCustomer.Get(), &hurried);

    // A waiter takes the plate to the hurried guest, who receives an order that held no
    // reservation: the reservation nobody's pancake is heading for any more is released.
    TreskSlot& taken = cafe.counterSlot(ServingCafe::kPancakePlate0);
    // Play switched the waiters off, so the delivery is acted out by hand: the plate is emptied,
    // its price cleared and the guest's order removed.
    taken.plate.ResetPlate();
    taken.price = 0.0f;
    hurried.orderData.clear();
    // Called after the hurried guest's order is gone, so the patient guest's is the only one left
    // for this dish. No honey pancake is in a lane or on a plate by then, so its reservation is
    // let go.
    cafe.plates().ReserveFixer(cafe.recipe("pancake_honey"));
    EXPECT_FALSE(Order(patient).isReservePancakeMachine);

    ServeHoneyPancake(0);  // the lane's pancake was sent: the next tap starts it again
    EXPECT_TRUE(Order(patient).isReservePancakeMachine);
    EXPECT_EQ(cafe.plate(ServingCafe::kPancakePlate0).matchedCustomer.Get(), &patient);
    // One match for each landing; releasing the reservation in between raised none.
    EXPECT_EQ(matches, 2);
}

TEST_F(Serving, APancakeWhoseEveryMatchingOrderIsReservedStaysOnTheGriddle) {
    PlayWithTwoLanes();
    Customer& first = cafe.Guest({"pancake"}, 20.0f);
    ProductMachineSlot& a = cafe.BakePancake(0);
    ProductMachineSlot& b = cafe.BakePancake(1);

    cafe.Click(cafe.ProductPoint(a));
    EXPECT_FALSE(a.isOccupied);
    EXPECT_TRUE(Order(first).isReservePancakeMachine);
    cafe.Click(cafe.ProductPoint(b));
    EXPECT_TRUE(b.isOccupied) << "the only order is reserved, though a pancake plate is free";
    EXPECT_TRUE(cafe.plate(ServingCafe::kPancakePlate1).ingredients.empty());

    // A new unreserved order is all the refused pancake needed: the same product in the same slot
    // leaves at the next tap, without being baked again.
    Customer& second = cafe.Guest({"pancake"}, 20.0f);
    cafe.Click(cafe.ProductPoint(b));
    EXPECT_FALSE(b.isOccupied);
    EXPECT_TRUE(Order(second).isReservePancakeMachine);
    // One wait covers both flights, since the first pancake left only a few frames before the
    // second.
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_EQ(cafe.plate(ServingCafe::kPancakePlate0).matchedCustomer.Get(), &first);
    EXPECT_EQ(cafe.plate(ServingCafe::kPancakePlate1).matchedCustomer.Get(), &second);
    EXPECT_FLOAT_EQ(cafe.counterSlot(ServingCafe::kPancakePlate1).price, 14.0f);
}

TEST_F(Serving, APlateWaitingWithTheRightDishGoesToTheNextGuestAtOnce) {
    Play();
    for (int plate : {ServingCafe::kCoffeePlate0, ServingCafe::kCoffeePlate1}) {
        // No guest is waiting, yet the cup leaves the machine: a coffee needs no order to be sent
        // to a plate. Each cup lands before the next is tapped, so the plates fill in slot order.
        cafe.Click(cafe.ProductPoint(cafe.WaitForProduct(cafe.coffee(), 0, 4.0f)));
        cafe.world.Seconds(ServingCafe::kFlight);
        ASSERT_EQ(cafe.plate(plate).ingredients, cafe.ingredients({"coffee"}));
    }
    EXPECT_EQ(matches, 0) << "nobody has ordered yet";

    Customer& guest = cafe.Guest({"coffee"}, 15.0f);
    // No frame is stepped after the guest registers, so the match must come from the registration
    // itself.
    EXPECT_EQ(matches, 1);
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).matchedCustomer.Get(), &guest)
        << "first slot in list order";
    EXPECT_FALSE(cafe.plate(ServingCafe::kCoffeePlate1).matchedCustomer) << "one order, one plate";
}

TEST_F(Serving, APlateIsMatchedWhenItsProductLandsNotWhileItFlies) {
    Play();
    Customer& guest = cafe.Guest({"coffee"}, 15.0f);
    cafe.Click(cafe.ProductPoint(cafe.WaitForProduct(cafe.coffee(), 0, 4.0f)));
    // The tap stepped only two frames of a flight of 0.5 s, so this matching pass runs while the
    // cup is in the air. The guest is already registered, which leaves the busy slot as the reason
    // for no match.
    cafe.plates().AnyCustomerOrderCompleted();
    EXPECT_FALSE(cafe.plate(ServingCafe::kCoffeePlate0).matchedCustomer)
        << "its slot is busy while the cup flies";
    EXPECT_FALSE(Order(guest).onTheWay);
    cafe.world.Seconds(ServingCafe::kFlight);
    // The test makes no second call to the matching pass: landing alone brings the match.
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).matchedCustomer.Get(), &guest);
}

}  // namespace
}  // namespace Brimvale
