#pragma once
// The kinds of product machine: the key of machines, products, plates, power-ups and
// tutorials. Values are saved and authored as these integers. Cheese and BarbecueSauce
// are the grill's topping and dip, numbered after the pancake's; WhippedCream tops a cup on
// its plate.
//
// ToppingsType says how a topping reaches what it tops: Dipping and Normal go onto a lane's
// product (a pancake on the griddle), OnPlate is a product of its own, made by the machine
// by itself and tapped onto a plate that already holds what it tops (cream onto a coffee).

#include <cstdint>

namespace Brimvale {

enum class ProductMachineType : std::int32_t {
    None = 0,
    CoffeeMachine = 1,
    Pancake = 2,
    Coke = 3,
    Hamburger = 4,
    PotatoChips = 5,
    Honey = 201,
    Straw = 202,
    ChocolateSauce = 203,
    PinkSauce = 204,
    BlueBerry = 205,
    Cheese = 206,
    BarbecueSauce = 207,
    WhippedCream = 208,
};

enum class ProductMachinePriority : std::int32_t { None = 0, Base = 1, Toppings = 2 };

enum class ToppingsType : std::int32_t { Dipping = 0, Normal = 1, OnPlate = 2 };

}  // namespace Brimvale
