/*
 * Checks when a plate may take one more ingredient, when it may take a whole finished pancake, and
 * when it joins the matching with guests. The two acceptance tests walk tables of cases:
 * MakeOrders turns OrderSpec rows into orders and Pointers passes their addresses to the plate.
 * Asking about a single ingredient leaves the plate as it was, while asking about a whole pancake
 * can mark an order as reserved, so that test compares the orders before and after. CounterKitchen
 * owns the recipes, ingredients and machines the tables point to, so it is declared first and
 * outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/counter/Plate.h"
#include "tests/src/game/counter/CounterKitchen.h"

namespace Brimvale {
namespace {

using testing_support::CounterKitchen;
using Type = ProductMachineType;

// An open order as the counter sees it, flags and all.
struct OrderSpec {
    const RecipesSO* recipe;
    // The case tables fill these flags by position: {recipe, true} is a completed order and
    // {recipe, false, false, true} a reserved one. Reordering the fields would change the meaning
    // of those rows without a compile error.
    bool completed = false;
    bool onTheWay = false;
    bool reserved = false;
};

std::vector<CustomerOrder> MakeOrders(const std::vector<OrderSpec>& specs) {
    std::vector<CustomerOrder> orders;
    orders.reserve(specs.size());
    for (const OrderSpec& spec : specs)
        orders.push_back({spec.recipe, spec.completed, spec.onTheWay, spec.reserved});
    return orders;
}

// The pointers lead into the caller's vector, so it must outlive them and must not grow while they
// are in use. Taking a non-const reference also keeps a temporary vector from being passed.
std::vector<CustomerOrder*> Pointers(std::vector<CustomerOrder>& orders) {
    std::vector<CustomerOrder*> pointers;
    pointers.reserve(orders.size());
    for (CustomerOrder& order : orders) pointers.push_back(&order);
    return pointers;
}

TEST(Plate, SingleProductAcceptanceFollowsBindingPriorityAndOpenOrders) {
    CounterKitchen k;
    struct Case {
        std::string name;
        Type bound;
        std::vector<const IngredientSO*> onPlate;
        ProductMachine* machine;
        std::vector<OrderSpec> orders;
        bool accepted;
    };
    // The plate's contents plus the new ingredient must be a beginning of some open order. Honey
    // on {pancake} gives {pancake, honey}, which begins the honey and strawberry dish, so it is
    // accepted, but it begins neither the strawberry nor the plain pancake. Only the machine the
    // plate is bound to may start an empty plate, and coffee and pancake then need no order.
    const std::vector<Case> cases = {
        {"empty coffee plate takes coffee nobody ordered",
         Type::CoffeeMachine,
         {},
         &k.coffeeMachine,
         {},
         true},
        {"empty pancake plate refuses coffee", Type::Pancake, {}, &k.coffeeMachine, {{&k.coffeeDish}}, false},
        {"empty pancake plate takes a pancake", Type::Pancake, {}, &k.pancakeMachine, {}, true},
        {"second coffee without a double-coffee order",
         Type::CoffeeMachine,
         {&k.coffee},
         &k.coffeeMachine,
         {{&k.coffeeDish}},
         false},
        {"second coffee for a double-coffee order",
         Type::CoffeeMachine,
         {&k.coffee},
         &k.coffeeMachine,
         {{&k.coffeeDish}, {&k.doubleCoffee}},
         true},
        {"honey on a pancake begins a longer dish",
         Type::Pancake,
         {&k.pancake},
         &k.honeyMachine,
         {{&k.honeyStrawberryPancake}},
         true},
        {"honey on a pancake nobody wants with honey",
         Type::Pancake,
         {&k.pancake},
         &k.honeyMachine,
         {{&k.strawberryPancake}, {&k.plainPancake}},
         false},
        {"a completed order is no demand",
         Type::Pancake,
         {&k.pancake},
         &k.honeyMachine,
         {{&k.honeyPancake, true}},
         false},
        {"an order on its way still counts",
         Type::Pancake,
         {&k.pancake},
         &k.honeyMachine,
         {{&k.honeyPancake, false, true}},
         true},
        {"a reserved order still counts",
         Type::Pancake,
         {&k.pancake},
         &k.honeyMachine,
         {{&k.honeyPancake, false, false, true}},
         true},
        {"a topping does not start an empty plate of another kind",
         Type::Pancake,
         {},
         &k.honeyMachine,
         {{&k.honeyPancake}},
         false},
        {"a topping starting its own plate still needs an order that begins with it",
         Type::Honey,
         {},
         &k.honeyMachine,
         {{&k.honeyPancake}},
         false},
        {"a full dish takes nothing more",
         Type::Pancake,
         {&k.pancake, &k.honey},
         &k.strawberryMachine,
         {{&k.honeyPancake}},
         false},
    };
    for (const Case& c : cases) {
        Plate plate;
        plate.boundedMachine = c.bound;
        plate.ingredients = c.onPlate;
        std::vector<CustomerOrder> orders = MakeOrders(c.orders);
        EXPECT_EQ(plate.CanAddIngredient(c.machine->Options(), Pointers(orders)), c.accepted) << c.name;
        // The call is a pure question; putting the ingredient on the plate is a separate step
        // through AddIngredient.
        EXPECT_EQ(plate.ingredients, c.onPlate) << c.name << ": asking changes nothing";
    }
}

TEST(Plate, WholePancakeGoesOnlyToAnEmptyPancakePlateForAnExactUnreservedOrder) {
    CounterKitchen k;
    struct Case {
        std::string name;
        Type bound;
        std::vector<const IngredientSO*> onPlate;
        std::vector<const IngredientSO*> pancake;
        std::vector<OrderSpec> orders;
        // Carries both expectations: zero or more means the call returns true and that order gets
        // reserved, -1 means it returns false and no flag moves.
        int reservedIndex;  // -1: refused, nothing reserved
    };
    const std::vector<Case> cases = {
        {"exact match reserves it", Type::Pancake, {}, {&k.pancake, &k.honey}, {{&k.honeyPancake}}, 0},
        {"a beginning is not enough", Type::Pancake, {}, {&k.pancake}, {{&k.honeyPancake}}, -1},
        {"the first unreserved order of the dish wins",
         Type::Pancake,
         {},
         {&k.pancake, &k.honey},
         {{&k.plainPancake}, {&k.honeyPancake, false, false, true}, {&k.honeyPancake}, {&k.honeyPancake}},
         2},
        {"every such order already reserved",
         Type::Pancake,
         {},
         {&k.pancake, &k.honey},
         {{&k.honeyPancake, false, false, true}},
         -1},
        {"a plate with something on it",
         Type::Pancake,
         {&k.pancake},
         {&k.pancake, &k.honey},
         {{&k.honeyPancake}},
         -1},
        {"a coffee plate", Type::CoffeeMachine, {}, {&k.pancake, &k.honey}, {{&k.honeyPancake}}, -1},
    };
    for (const Case& c : cases) {
        Plate plate;
        plate.boundedMachine = c.bound;
        plate.ingredients = c.onPlate;
        std::vector<CustomerOrder> orders = MakeOrders(c.orders);
        // The call writes through the pointers into orders, so the earlier flags have to be copied
        // first.
        const std::vector<CustomerOrder> before = orders;
        EXPECT_EQ(plate.CanAddIngredients(Pointers(orders), c.pancake), c.reservedIndex >= 0) << c.name;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const bool newlyReserved = static_cast<int>(i) == c.reservedIndex;
            // An order reserved beforehand must stay so, and at most one more may join it. In the
            // case with index 2, order 1 keeps its old reservation, order 2 gains one, and order
            // 3, the same dish, stays free.
            EXPECT_EQ(orders[i].isReservePancakeMachine, before[i].isReservePancakeMachine || newlyReserved)
                << c.name << ", order " << i;
        }
    }
}

TEST(Plate, MatchesOnlyTheExactRecipeInOrder) {
    CounterKitchen k;
    Plate plate;
    plate.ingredients = {&k.pancake, &k.honey};
    EXPECT_TRUE(plate.MatchesRecipe(k.honeyPancake));
    EXPECT_FALSE(plate.MatchesRecipe(k.honeyStrawberryPancake));
    EXPECT_FALSE(plate.MatchesRecipe(k.plainPancake));
    EXPECT_TRUE(Plate::StartsWith(k.honeyStrawberryPancake.orderedIngredients, plate.ingredients));
    // The same two ingredients the other way round: the comparison goes position by position, so
    // honey first fails both the full match and the beginning.
    plate.ingredients = {&k.honey, &k.pancake};
    EXPECT_FALSE(plate.MatchesRecipe(k.honeyPancake));
    EXPECT_FALSE(Plate::StartsWith(k.honeyStrawberryPancake.orderedIngredients, plate.ingredients));
    // This check reads the list passed in, not the plate, so the reversed plate above has no
    // effect. It wants the complete recipe: {pancake} alone is refused for the honey pancake.
    EXPECT_TRUE(Plate::MatchesRecipeWithPancakeReadyOne(k.honeyPancake, {&k.pancake, &k.honey}));
    EXPECT_FALSE(Plate::MatchesRecipeWithPancakeReadyOne(k.honeyPancake, {&k.pancake}));
}

TEST(Plate, TakesPartInMatchingOnlyFilledUnburnedAndUnmatched) {
    CounterKitchen k;
    Customer& guest = k.Guest({&k.coffeeDish}, 10.0f);
    Plate plate;
    EXPECT_FALSE(plate.ShouldCheckWithCustomer()) << "empty";
    plate.AddIngredient(&k.coffee);
    EXPECT_TRUE(plate.AnyIngredients());
    EXPECT_TRUE(plate.ShouldCheckWithCustomer());
    plate.plateBurned = true;
    EXPECT_TRUE(plate.IsBurned());
    EXPECT_FALSE(plate.ShouldCheckWithCustomer()) << "burned";
    plate.plateBurned = false;
    plate.MatchWithCustomer(guest, &k.coffeeDish);
    EXPECT_EQ(plate.matchedCustomer, &guest);
    EXPECT_EQ(plate.matchedRecipe, &k.coffeeDish);
    EXPECT_FALSE(plate.ShouldCheckWithCustomer()) << "matched";
    // Destruction takes effect with the frame, hence the step before asking again. The plate was
    // never reset, so it must notice by itself that its guest no longer exists.
    k.scene.Destroy(guest.gameObject());
    k.scene.Step(1.0f / 60);
    EXPECT_TRUE(plate.ShouldCheckWithCustomer()) << "a guest who is gone holds no plate";
}

TEST(Plate, ResetEmptiesThePlateButRemembersTheLastRecipe) {
    CounterKitchen k;
    Customer& guest = k.Guest({&k.coffeeDish}, 10.0f);
    engine::GameObject& cup = k.scene.CreateObject("Cup");
    Plate plate;
    plate.AddIngredients({&k.coffee});
    plate.onPlateProducts.emplace_back(cup);
    plate.MatchWithCustomer(guest, &k.coffeeDish);
    plate.ResetPlate();
    EXPECT_TRUE(plate.ingredients.empty());
    EXPECT_TRUE(plate.onPlateProducts.empty());
    EXPECT_FALSE(plate.matchedCustomer);
    // A recipe left here does not mean the plate is matched; matchedCustomer is what tells that.
    EXPECT_EQ(plate.matchedRecipe, &k.coffeeDish);
}

}  // namespace
}  // namespace Brimvale
