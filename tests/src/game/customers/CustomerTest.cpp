#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/game/customers/Customer.h"

namespace Brimvale {
namespace {

TEST(CustomerOrders, StartWithEveryFlagClearAndReportReservations) {
    RecipesSO coffee, pancake;
    engine::Scene scene;
    auto& guest = scene.CreateObject("Guest").AddComponent<Customer>();
    guest.orderData.emplace_back(&coffee);
    guest.orderData.emplace_back(&pancake);
    for (const CustomerOrderData& data : guest.orderData) {
        EXPECT_FALSE(data.CustomerOrder.IsComplete());
        EXPECT_FALSE(data.CustomerOrder.onTheWay);
        EXPECT_FALSE(data.CustomerOrder.isReservePancakeMachine);
    }
    EXPECT_EQ(guest.orderData[1].CustomerOrder.recipe, &pancake);
    EXPECT_FALSE(guest.AnyOrderHasReserved());
    guest.orderData[1].CustomerOrder.isReservePancakeMachine = true;
    EXPECT_TRUE(guest.AnyOrderHasReserved());
    guest.orderData[1].CustomerOrder.completed = true;
    EXPECT_TRUE(guest.orderData[1].CustomerOrder.IsComplete());

    guest.UpdateCustomerWaitTime(7.5f);
    EXPECT_FLOAT_EQ(guest.GetRemainTime(), 7.5f);
}

}  // namespace
}  // namespace Brimvale
