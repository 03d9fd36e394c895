#pragma once
// ProductMachineOption: a machine's live tuning — its price, production time, unlocked
// slots and whether it makes products by itself. The machine creates it from its authored
// options on first request; from then on only power-ups change it, between the upgrade
// phase and play, before the machine is set up.

#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

class ProductMachineOptions;

struct ProductMachineOption {
    float price = 0.0f;
    float produceTime = 0.0f;
    int totalUnlockedSlots = 1;
    bool isAutoCreate = false;

    ProductMachineOption() = default;
    explicit ProductMachineOption(const ProductMachineOptions& options);

    void ApplyUpgradePrice(float multiplier) { price *= multiplier; }
    void ApplyUpgradeProduceTime(float multiplier) { produceTime /= multiplier; }
    void ApplyUpgradeSlotCount(int slotIncrease) { totalUnlockedSlots += slotIncrease; }

    static void Describe(engine::Fields<ProductMachineOption>& f);
};

}  // namespace Brimvale
