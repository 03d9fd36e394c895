/*
 * Checks that a machine's running values are taken from its authored options and then changed by
 * upgrades, on plain objects without a scene.
 */
#include "src/game/orders/ProductMachineOption.h"

#include <gtest/gtest.h>

#include "src/game/orders/ProductMachineOptions.h"

namespace Brimvale {
namespace {

TEST(ProductMachineOption, StartsFromTheAuthoredOptions) {
    ProductMachineOptions options;
    options.basePrice = 5.0f;
    options.baseProductTime = 3.0f;
    options.isAuto = true;
    const ProductMachineOption option(options);
    EXPECT_FLOAT_EQ(option.price, 5.0f);
    EXPECT_FLOAT_EQ(option.produceTime, 3.0f);
    // The options set no slot count here; a machine begins with one slot open.
    EXPECT_EQ(option.totalUnlockedSlots, 1);
    EXPECT_TRUE(option.isAutoCreate);
}

TEST(ProductMachineOption, UpgradesMultiplyPriceDivideTimeAndAddSlots) {
    ProductMachineOptions options;
    options.basePrice = 5.0f;
    options.baseProductTime = 3.0f;
    ProductMachineOption option(options);
    // Price 5 times 1.2 is 6, time 3 divided by 1.5 is 2, and two slots join the first to make 3.
    option.ApplyUpgradePrice(1.2f);
    option.ApplyUpgradeProduceTime(1.5f);
    option.ApplyUpgradeSlotCount(2);
    EXPECT_FLOAT_EQ(option.price, 6.0f);
    EXPECT_FLOAT_EQ(option.produceTime, 2.0f);
    EXPECT_EQ(option.totalUnlockedSlots, 3);
    EXPECT_FALSE(option.isAutoCreate);
}

}  // namespace
}  // namespace Brimvale
