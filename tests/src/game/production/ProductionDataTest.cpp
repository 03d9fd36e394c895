/*
 * These tests check when a lane's finished pancake may take a topping and what taking it changes.
 * The answer weighs open orders for the resulting dish against pancakes and plates that already
 * hold it. A table of cases changes one condition at a time in a new world, and a second test
 * takes toppings in a row so that each one alters the next answer. The last test covers the list
 * comparison, which decides whether ingredients form the beginning of a recipe.
 */
#include "src/game/orders/ProductionData.h"

#include <functional>

#include <gtest/gtest.h>

#include "src/game/orders/CustomerOrder.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "tests/src/game/production/ProductionFixture.h"

namespace Brimvale::production_test {
namespace {

// Three finished pancakes, each [pancake], in lanes 0..2.
struct LanesWorld : ProductionWorld {
    ProductMachine& pancake = Machine("Pancake");
    // Open hands out pointers into this vector, and adding an order may move its elements, so add
    // all orders first and call Open afresh for each question.
    std::vector<CustomerOrder> orders;

    LanesWorld() {
        // Has to come before Play, which makes one lane per unlocked slot. With fewer slots,
        // Lane(1) and Lane(2) would dereference null.
        pancake.currentOption().totalUnlockedSlots = 3;
        Play();
        // Each tap starts the next idle lane, and 2.1 s is past the 2 s run, so all three finish
        // together.
        for (int i = 0; i < 3; ++i) pancake.OnClicked();
        Seconds(2.1f);
    }
    ProductionData& Lane(int index) { return *pancake.GetProductionDataByIndex(index); }
    std::vector<const IngredientSO*> List(std::initializer_list<const char*> names) {
        std::vector<const IngredientSO*> list;
        for (const char* name : names) list.push_back(Ingredient(name));
        return list;
    }
    // Passes on every order, including completed ones and those on their way. Leaving these out of
    // the demand is up to the code under test.
    std::vector<CustomerOrder*> Open() {
        std::vector<CustomerOrder*> open;
        for (CustomerOrder& order : orders) open.push_back(&order);
        return open;
    }
};

// The world is kept apart from the test fixture so that the table test can build a new one for
// each row.
struct Lanes : ::testing::Test, LanesWorld {};

struct AcceptanceCase {
    const char* name;
    std::vector<const char*> recipes;  // the open orders
    // Runs after the orders are made and just before the question is asked, so it may change
    // lanes, plates and orders alike.
    std::function<void(LanesWorld&)> arrange;
    int lane;
    const char* topping;
    bool accepted;
};

// A topping is accepted if the lane's list plus the topping begins an open recipe, fewer pancakes
// and plates hold that list than orders want it, and the lane is free to take it.
TEST(ProductionDataCanAddIngredient, WeighsOpenDemandAgainstPancakesAndPlatesOnTheirWay) {
    const auto nothing = [](LanesWorld&) {};
    const std::vector<AcceptanceCase> cases = {
        {"open orders for the dish", {"pancake_honey", "pancake_honey"}, nothing, 0, "Honey", true},
        {"one topped pancake leaves room for a second",
         {"pancake_honey", "pancake_honey"},
         [](LanesWorld& t) {
             // Supply 1 against demand 2 leaves room for one more.
             t.Lane(1).AddedIngredients = t.List({"pancake", "honey"});
         },
         0,
         "Honey",
         true},
        {"two topped pancakes meet a demand of two",
         {"pancake_honey", "pancake_honey"},
         [](LanesWorld& t) {
             // Supply 2 against demand 2 leaves none, although the orders themselves are still
             // open.
             t.Lane(1).AddedIngredients = t.List({"pancake", "honey"});
             t.Lane(2).AddedIngredients = t.List({"pancake", "honey"});
         },
         0,
         "Honey",
         false},
        {"a plate on the counter counts as supply",
         {"pancake_honey"},
         [](LanesWorld& t) {
             // The plate alone is the supply here: 1 against a demand of 1.
             t.plates->treskSlot[1].plate.ingredients = t.List({"pancake", "honey"});
         },
         0,
         "Honey",
         false},
        {"an order on its way is no demand",
         {"pancake_honey"},
         [](LanesWorld& t) { t.orders[0].onTheWay = true; },
         0,
         "Honey",
         false},
        {"a completed order is no demand",
         {"pancake_honey"},
         [](LanesWorld& t) { t.orders[0].completed = true; },
         0,
         "Honey",
         false},
        {"a reserved order is still demand",
         {"pancake_honey"},
         [](LanesWorld& t) { t.orders[0].isReservePancakeMachine = true; },
         0,
         "Honey",
         true},
        {"no recipe begins with the extended list",
         {"pancake_honey"},
         [](LanesWorld& t) {
             // Honey would make it pancake, honey, honey, which is longer than the recipe and so
             // cannot be its beginning.
             t.Lane(0).AddedIngredients = t.List({"pancake", "honey"});
         },
         0,
         "Honey",
         false},
        {"a longer recipe takes its next topping",
         {"pancake_honey_straw"},
         [](LanesWorld& t) {
             // The lane is two steps into the recipe, and straw is exactly the third entry.
             t.Lane(0).AddedIngredients = t.List({"pancake", "honey"});
         },
         0,
         "Straw",
         true},
        {"toppings in the wrong order", {"pancake_honey_straw"}, nothing, 0, "Straw", false},
        {"no orders at all", {}, nothing, 0, "Honey", false},
        {"a pancake being dipped",
         {"pancake_honey"},
         [](LanesWorld& t) { t.Lane(0).IsDipping = true; },
         0,
         "Honey",
         false},
        {"a pancake sent to a plate",
         {"pancake_honey"},
         [](LanesWorld& t) { t.Lane(0).OnSentToPlate = true; },
         0,
         "Honey",
         false},
        {"a pancake already taking a topping",
         {"pancake_honey"},
         [](LanesWorld& t) { t.Lane(0).IsReserved = true; },
         0,
         "Honey",
         false},
        {"a lane whose product is gone",
         {"pancake_honey"},
         [](LanesWorld& t) { t.scene.DestroyImmediate(t.pancake.slotsList[0].productOrder->gameObject()); },
         0,
         "Honey",
         false},
        {"another lane is judged the same way", {"pancake_honey"}, nothing, 2, "Honey", true},
    };
    for (const AcceptanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases alter lanes, plates and orders, so a shared world would carry one row's changes
        // into the next.
        LanesWorld fresh;  // one café per case
        for (const char* recipe : c.recipes) fresh.orders.push_back(CustomerOrder{fresh.Recipe(recipe)});
        c.arrange(fresh);
        EXPECT_EQ(fresh.Lane(c.lane).CanAddIngredient(fresh.Machine(c.topping), fresh.Open()), c.accepted);
    }
}

TEST_F(Lanes, ToppingsAreTakenOnlyWhileFewerPancakesHeadForTheDishThanAreOrdered) {
    orders = {CustomerOrder{Recipe("pancake_honey")}, CustomerOrder{Recipe("pancake_honey")}};
    ProductMachine& honey = Machine("Honey");
    ASSERT_TRUE(Lane(0).CanAddIngredient(honey, Open()));
    // Marks the pancake as already taking a topping, during which further ones are refused.
    // AddIngredient clears the mark, and without that the lane would stay closed.
    Lane(0).IsReserved = true;
    Lane(0).AddIngredient(honey);
    EXPECT_EQ(Lane(0).AddedIngredients, List({"pancake", "honey"}));
    EXPECT_FALSE(Lane(0).IsReserved);
    // Template 2, pancake option 14 and honey 3 make 19: the topping's price is added to the
    // product itself.
    EXPECT_FLOAT_EQ(pancake.slotsList[0].productOrder->productPrice, 2.0f + 14.0f + 3.0f);

    EXPECT_TRUE(Lane(1).CanAddIngredient(honey, Open())) << "supply 1 < demand 2";
    Lane(1).AddIngredient(honey);
    // Lanes 0 and 1 now both hold pancake and honey, so the same question that was answered yes
    // for lane 1 is answered no.
    EXPECT_FALSE(Lane(2).CanAddIngredient(honey, Open())) << "supply 2 meets demand 2";
}

TEST(ProductionDataStartsWith, PartialListsAreValidBeginningsEntryByEntry) {
    // Lists hold pointers and are compared by address, so three default objects are enough to
    // stand for different ingredients.
    const IngredientSO pancake, honey, straw;
    using List = std::vector<const IngredientSO*>;
    struct Case {
        List whole, partial;
        // An empty partial list begins any list, even an empty one, while a partial list longer
        // than the whole never does.
        bool begins;
    };
    const std::vector<Case> cases = {
        {{&pancake, &honey}, {}, true},
        {{&pancake, &honey}, {&pancake}, true},
        {{&pancake, &honey}, {&pancake, &honey}, true},
        {{&pancake, &honey}, {&pancake, &honey, &honey}, false},
        {{&pancake, &honey}, {&honey}, false},
        {{&pancake, &honey}, {&honey, &pancake}, false},
        {{&pancake, &honey, &straw}, {&pancake, &honey}, true},
        {{}, {}, true},
        {{}, {&pancake}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ProductionData::StartsWith(cases[i].whole, cases[i].partial), cases[i].begins);
        // Both functions must give the same answer for each row, so a change to one has to be made
        // to the other.
        EXPECT_EQ(ProductionData::ListStartsWith(cases[i].whole, cases[i].partial), cases[i].begins);
    }
}

}  // namespace
}  // namespace Brimvale::production_test
