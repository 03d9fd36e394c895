/*
 * Follows a finished coffee from its machine slot to a counter plate and on to a waiting customer.
 * The tap reserves the plate and frees the machine slot at once, while the product itself arrives
 * later; the arrival releases the counter slot and starts the matching of plates to customers. The
 * tests check both moments, and a tap that finds no plate to take the product.
 */
#include "src/game/production/MS_GiveProductToTresk.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "src/game/customers/Customer.h"
#include "src/game/production/ProductClicker.h"
#include "tests/src/game/production/ProductionFixture.h"

namespace Brimvale::production_test {
namespace {

struct GiveToCounter : ProductionFixture {
    ProductMachine& coffee = Machine("Coffee");
    Customer* guest = nullptr;
    int matches = 0;

    // The state list is replaced before Play, because the machine makes its working copies when it
    // is set up. The guest joins after Play but before time runs, so an order for coffee is
    // waiting when the first product lands.
    GiveToCounter() {
        coffee.states = {db.Get<MachineStateBaseSO>("t/idle"), db.Get<MachineStateBaseSO>("t/timer"),
                         db.Get<MachineStateBaseSO>("t/create"), db.Get<MachineStateBaseSO>("t/give")};
        Play();
        guest = &scene.CreateObject("Guest").AddComponent<Customer>();
        guest->orderData.emplace_back(Recipe("coffee"));
        plates->customers.emplace_back(guest);
        plates->OnCustomerOrderCompleted.Add([this] { ++matches; });
        // 1 s for the timer, the rest for the flight into the slot.
        Seconds(1.7f);  // made and settled in its slot
    }
};

TEST_F(GiveToCounter, ATapSendsTheProductToAPlateWhichIsMatchedOnArrival) {
    ASSERT_EQ(coffee.CurrentStateIndex(), 3);
    ProductOrder* cup = coffee.slotsList[0].productOrder.Get();
    ASSERT_NE(cup, nullptr);
    TreskSlot& counter = plates->treskSlot[0];

    coffee.OnClicked();
    // The ingredient is booked on the plate at the tap, ahead of the product, and the busy flag
    // keeps other products off the counter slot meanwhile.
    EXPECT_EQ(counter.plate.ingredients, (std::vector<const IngredientSO*>{Ingredient("coffee")}));
    EXPECT_TRUE(counter.isBusy);
    EXPECT_FALSE(coffee.slotsList[0].isOccupied);
    EXPECT_FALSE(coffee.slotsList[0].Clicker().SphereCollider()->Enabled());
    // From the last entry the machine goes to entry 0, the idle state, which passes on at once to
    // the timer at entry 1.
    EXPECT_EQ(coffee.CurrentStateIndex(), 1) << "back round to the next run";
    EXPECT_EQ(matches, 0) << "the product is still flying";

    Seconds(0.3f);
    EXPECT_EQ(counter.plate.onPlateProducts,
              (std::vector<engine::Ref<engine::GameObject>>{cup->gameObject()}));
    EXPECT_FLOAT_EQ(counter.price, 10.0f);
    EXPECT_FALSE(counter.isBusy) << "the arrival frees the counter slot";
    EXPECT_EQ(counter.plate.matchedCustomer.Get(), guest) << "and runs the matching pass";
    EXPECT_TRUE(guest->orderData[0].CustomerOrder.onTheWay);
    EXPECT_EQ(matches, 1);
    EXPECT_NEAR(glm::distance(cup->transform().Position(), counter.slotPos->Position()), 0.0f, 1e-4f);
}

// A refused tap must not advance the state or empty the slot, or the coffee would be lost to later
// taps.
TEST_F(GiveToCounter, WithNoAcceptingPlateATapLeavesEverythingAsItWas) {
    plates->treskSlot[0].isBusy = true;  // the only coffee plate is taking another product
    coffee.OnClicked();
    EXPECT_EQ(coffee.CurrentStateIndex(), 3);
    EXPECT_TRUE(coffee.slotsList[0].isOccupied);
    EXPECT_TRUE(plates->treskSlot[0].plate.ingredients.empty());
    EXPECT_TRUE(plates->treskSlot[1].plate.ingredients.empty());
}

}  // namespace
}  // namespace Brimvale::production_test
