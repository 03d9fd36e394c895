// The diner's machines in its every-machine level, tapped at their screen points as a
// player taps them: a cola poured by itself, a burger's road from the grill through the
// barbecue sauce and the cheese to a burger plate, and chips that burn when left too long.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "src/game/production/MS_ToppingDip.h"
#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

constexpr const char* kDiner = "levels/level_diner_serving";
// Counter slots of the diner, in search order.
constexpr int kColaPlate = 0, kBurgerPlate = 2, kChipsPlate = 4;

struct Diner : ::testing::Test {
    ServingCafe cafe;

    void SetUp() override { cafe.Play({}, kDiner); }
    ProductMachine& grill() { return cafe.machine(ProductMachineType::Hamburger); }
    ProductMachine& fryer() { return cafe.machine(ProductMachineType::PotatoChips); }
    ProductionData& Lane(ProductMachine& machine, int index) {
        return *machine.GetProductionDataByIndex(index);
    }
    void Tap(ProductMachineType type) { cafe.Click(cafe.MachinePoint(cafe.machine(type))); }
    void TapProduct(ProductMachine& machine, int slot) {
        cafe.Click(cafe.ProductPoint(machine.slotsList.at(static_cast<std::size_t>(slot))));
    }
};

TEST_F(Diner, TheSodaFountainFillsACupByItselfAndATapPutsItOnAColaPlate) {
    cafe.Guest({"coke"}, 30.0f);
    ProductMachine& fountain = cafe.machine(ProductMachineType::Coke);
    cafe.WaitForProduct(fountain, 0, 3.2f);  // 2.2 s a cup, then it drops into its slot
    TapProduct(fountain, 0);
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_EQ(cafe.plate(kColaPlate).ingredients, cafe.ingredients({"coke"}));
    EXPECT_FLOAT_EQ(cafe.counterSlot(kColaPlate).price, 8.0f);
    EXPECT_TRUE(cafe.plate(kColaPlate).matchedCustomer) << "the cola is what the guest asked for";
}

TEST_F(Diner, ABurgerIsGlazedInBarbecueSauceTheCheeseGoesOnTopAndItTakesABurgerPlate) {
    cafe.Guest({"burger_barbecue_cheese"}, 60.0f);
    cafe.Bake(grill(), 0);
    ProductOrder& burger = *Lane(grill(), 0).ProductMachineSlot->productOrder;

    Tap(ProductMachineType::Cheese);  // cheese only goes on after the sauce
    EXPECT_EQ(Lane(grill(), 0).AddedIngredients, cafe.ingredients({"burger"}));
    Tap(ProductMachineType::BarbecueSauce);
    EXPECT_TRUE(Lane(grill(), 0).IsDipping);
    auto& dip = dynamic_cast<MS_ToppingDip&>(*cafe.machine(ProductMachineType::BarbecueSauce).CurrentState());
    ASSERT_TRUE(cafe.WaitUntil([&] { return dip.CurrentPhase() == MS_ToppingDip::State::Idle; }, 3.5f));
    Tap(ProductMachineType::Cheese);
    EXPECT_EQ(Lane(grill(), 0).AddedIngredients, cafe.ingredients({"burger", "barbecue_sauce", "cheese"}));
    EXPECT_EQ(burger.holder->ChildCount(), 2u) << "glaze and cheese travel with the burger";

    TapProduct(grill(), 0);
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_EQ(cafe.plate(kBurgerPlate).ingredients, cafe.ingredients({"burger", "barbecue_sauce", "cheese"}));
    EXPECT_FLOAT_EQ(cafe.counterSlot(kBurgerPlate).price, 16.0f + 7.0f + 5.0f) << "grill, sauce and cheese";
    EXPECT_TRUE(cafe.plate(kBurgerPlate).matchedCustomer);
}

TEST_F(Diner, ChipsLeftInTheFryerBurnAndATapThrowsThemAway) {
    cafe.Guest({"chips"}, 60.0f);
    cafe.Bake(fryer(), 0);
    ProductionData& basket = Lane(fryer(), 0);
    cafe.world.Seconds(6.8f);
    EXPECT_FALSE(basket.IsBurned) << "7 s before they burn";
    cafe.world.Seconds(0.3f);
    ASSERT_TRUE(basket.IsBurned);
    const auto clips = cafe.PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "FoodBurnt"), clips.end());

    TapProduct(fryer(), 0);
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_TRUE(cafe.plate(kChipsPlate).ingredients.empty()) << "burnt chips are nobody's order";
    EXPECT_FALSE(basket.ProductMachineSlot->isOccupied);

    cafe.Bake(fryer(), 0);  // the emptied basket fries again, and these are served in time
    TapProduct(fryer(), 0);
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_EQ(cafe.plate(kChipsPlate).ingredients, cafe.ingredients({"chips"}));
}

}  // namespace
}  // namespace Brimvale
