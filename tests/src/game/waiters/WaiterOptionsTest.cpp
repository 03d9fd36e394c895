// The live waiter settings that the waiter power-ups raise.
#include <gtest/gtest.h>

#include "src/game/waiters/WaiterOptions.h"

namespace Brimvale {
namespace {

// Checks by worked numbers that speed raises multiply, 3.0 x 1.5 x 2.0 = 9.0, while count raises
// add, 1 + 2 + 0 = 3, and that a default-built object starts at 1 and 3.0.
TEST(WaiterOptions, SpeedMultipliesAndCountAddsAndBothStack) {
    WaiterOptions options(1, 3.0f);
    options.IncreaseWaiterMoveSpeed(1.5f);
    options.IncreaseWaiterMoveSpeed(2.0f);
    EXPECT_FLOAT_EQ(options.waiterMoveSpeed, 9.0f);
    options.IncreaseTotalWaiterCount(2);
    options.IncreaseTotalWaiterCount(0);
    EXPECT_EQ(options.maxWaiters, 3);
    const WaiterOptions fresh;
    EXPECT_EQ(fresh.maxWaiters, 1);
    EXPECT_FLOAT_EQ(fresh.waiterMoveSpeed, 3.0f);
}

}  // namespace
}  // namespace Brimvale
