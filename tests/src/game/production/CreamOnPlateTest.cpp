// A topping for plates, tapped at its screen point in the serving level: the cream
// dispenser keeps a dollop ready by itself, and a tap puts it onto a coffee already on its
// plate — only where a guest wants the coffee with cream and the plate is no one else's.
#include <gtest/gtest.h>

#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

struct Cream : ::testing::Test {
    ServingCafe cafe;

    void SetUp() override { cafe.Play(); }
    ProductMachine& dispenser() { return cafe.machine(ProductMachineType::WhippedCream); }
    ProductMachineSlot& Dollop() { return cafe.WaitForProduct(dispenser(), 0, 1.0f); }
    // A coffee from the machine onto the first coffee plate.
    void CoffeeOnPlate() {
        cafe.Click(cafe.ProductPoint(cafe.WaitForProduct(cafe.coffee(), 0, 4.0f)));
        cafe.world.Seconds(ServingCafe::kFlight);
    }
    void TapDollop() {
        cafe.Click(cafe.ProductPoint(Dollop()));
        cafe.world.Seconds(ServingCafe::kFlight);
    }
};

TEST_F(Cream, ADollopWaitsReadyAndATapPutsItOnTheCoffeeOfAGuestWhoWantsCream) {
    Customer& guest = cafe.Guest({"coffee_cream"}, 30.0f);
    ProductMachineSlot& waiting = Dollop();
    EXPECT_FALSE(waiting.productOrder->IsHiding()) << "it shows in the dispenser, ready to be tapped";
    CoffeeOnPlate();
    EXPECT_FALSE(cafe.plate(ServingCafe::kCoffeePlate0).matchedCustomer) << "a plain coffee is not the dish";

    TapDollop();
    const Plate& plate = cafe.plate(ServingCafe::kCoffeePlate0);
    EXPECT_EQ(plate.ingredients, cafe.ingredients({"coffee", "whipped_cream"}));
    EXPECT_FLOAT_EQ(cafe.counterSlot(ServingCafe::kCoffeePlate0).price, 10.0f + 5.0f);
    EXPECT_EQ(plate.matchedCustomer.Get(), &guest);
    EXPECT_EQ(plate.onPlateProducts.size(), 2u) << "the cream sits on the cup";
    cafe.world.Seconds(0.2f);
    EXPECT_TRUE(Dollop().isOccupied) << "the next dollop is ready";
}

TEST_F(Cream, CreamGoesNowhereWithoutACoffeeToTopOrOntoAPlateAlreadyPromised) {
    cafe.Guest({"coffee_cream"}, 30.0f);
    TapDollop();  // no coffee on any plate yet
    EXPECT_TRUE(Dollop().isOccupied);
    EXPECT_TRUE(cafe.plate(ServingCafe::kCoffeePlate0).ingredients.empty());

    // A plain coffee ordered by a more impatient guest takes the first cup at once.
    Customer& plain = cafe.Guest({"coffee"}, 5.0f);
    CoffeeOnPlate();
    ASSERT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).matchedCustomer.Get(), &plain);
    TapDollop();
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).ingredients, cafe.ingredients({"coffee"}))
        << "a plate promised to a guest takes nothing more";
}

}  // namespace
}  // namespace Brimvale
