/*
 * Holds a machine kind's settings as plain data, with the tables that pair its enums with their
 * names. basePrice, baseProductTime and isAuto are the starting values of a ProductMachineOption,
 * and its upgrade methods change that record, not this asset. The lane code reads type and
 * lockImageOffset straight from here.
 */
#pragma once
// ProductMachineOptions: the authored tuning of one machine kind, shared by every level
// that uses it. Machines copy what power-ups may change into a live record of their own.

#include <vector>

#include "engine/assets/EnumName.h"
#include "engine/assets/FieldsFwd.h"
#include "src/core/ProductMachineType.h"
#include "src/game/orders/IngredientSO.h"
#include "src/game/orders/ProductOrder.h"

namespace Brimvale {

// The parameter has no name because only its type is used, to pick the overload. The array size is
// written out, so adding an entry means raising 11 as well.
constexpr auto EnumNames(ProductMachineType) {
    using T = ProductMachineType;
    return std::array<engine::EnumName<T>, 11>{{{T::None, "None"},
                                                {T::CoffeeMachine, "CoffeeMachine"},
                                                {T::Pancake, "Pancake"},
                                                {T::Coke, "Coke"},
                                                {T::Hamburger, "Hamburger"},
                                                {T::PotatoChips, "PotatoChips"},
                                                {T::Honey, "Honey"},
                                                {T::Straw, "Straw"},
                                                {T::ChocolateSauce, "ChocolateSauce"},
                                                {T::PinkSauce, "PinkSauce"},
                                                {T::BlueBerry, "BlueBerry"}}};
}
constexpr auto EnumNames(ProductMachinePriority) {
    using T = ProductMachinePriority;
    return std::array<engine::EnumName<T>, 3>{
        {{T::None, "None"}, {T::Base, "Base"}, {T::Toppings, "Toppings"}}};
}
constexpr auto EnumNames(ToppingsType) {
    using T = ToppingsType;
    return std::array<engine::EnumName<T>, 2>{{{T::Dipping, "Dipping"}, {T::Normal, "Normal"}}};
}

class ProductMachineOptions : public engine::DataAsset {
public:
    ProductMachineType type = ProductMachineType::None;
    ProductMachinePriority priority = ProductMachinePriority::None;
    // Ingredient lists are compared by address, so this must be the very asset the recipes name;
    // another asset with the same ingredientName does not match.
    const IngredientSO* ingredient = nullptr;
    float basePrice = 0.0f;
    // Time before upgrades, which divide the live copy: a base of 6 with a multiplier of 1.5 gives
    // 4.
    float baseProductTime = 0.0f;
    std::vector<engine::Ref<ProductOrder>> productOrder;  // product template per stage
    bool isAuto = false;
    ToppingsType toppingsType = ToppingsType::Dipping;
    bool overrideCollider = false;
    engine::Vector3 colliderOffset{0.0f};
    engine::Vector3 colliderSize{0.0f};
    bool overrideLockImage = false;
    engine::Vector3 lockImageScale{0.0f};
    // The lane code adds this to a slot's clicker position to place the dial, without looking at
    // overrideLockImage.
    engine::Vector3 lockImageOffset{0.0f, 1.0f, 0.0f};

    static void Describe(engine::Fields<ProductMachineOptions>& f);
};

}  // namespace Brimvale
