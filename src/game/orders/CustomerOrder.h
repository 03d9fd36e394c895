#pragma once
// Orders: one dish requested by one guest. CustomerOrderData is what a guest keeps in its
// list of open orders; its CustomerOrder carries the flags that record how far the order
// has come — a plate matched and on its way, a pancake in the making reserved for it.
// Guests own their CustomerOrderData; everyone else (plate controller, lanes) holds
// CustomerOrder pointers gathered afresh for each search, never kept between calls.

#include <array>
#include <cstdint>

#include "engine/assets/EnumName.h"
#include "src/game/orders/RecipesSO.h"

namespace Brimvale {

// The kinds of product object; set on product templates.
enum class OrderType : std::int32_t {
    Coffee = 1,
    PanCake = 100,
    PanCakeWithKakao = 101,
    PanCakeWithHoney = 102,
    IceCream = 200
};

constexpr auto EnumNames(OrderType) {
    using T = OrderType;
    return std::array<engine::EnumName<T>, 5>{{{T::Coffee, "Coffee"},
                                               {T::PanCake, "PanCake"},
                                               {T::PanCakeWithKakao, "PanCakeWithKakao"},
                                               {T::PanCakeWithHoney, "PanCakeWithHoney"},
                                               {T::IceCream, "IceCream"}}};
}

struct CustomerOrder {
    const RecipesSO* recipe = nullptr;
    // Never set by play: delivered orders are removed instead. Checks still honour it.
    bool completed = false;
    // A finished plate has been matched to this order; it takes part in no further matching.
    bool onTheWay = false;
    // A pancake being made has been reserved for this order (a guest holding one stays
    // when patience runs out).
    bool isReservePancakeMachine = false;

    bool IsComplete() const { return completed; }
};

struct CustomerOrderData {
    explicit CustomerOrderData(const RecipesSO* recipesSo) : CustomerOrder{recipesSo} {}

    Brimvale::CustomerOrder CustomerOrder;
};

}  // namespace Brimvale
