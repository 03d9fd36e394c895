// A fryer's lanes: finished chips left in their basket burn after the machine's burnTime,
// a burnt product is good for nothing but the bin, and a tap throws it away.
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/WorldFillSprite.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/production/ProductClicker.h"
#include "tests/src/game/production/ProductionFixture.h"

namespace Brimvale::production_test {
namespace {

// Index of the chips plate among the counter's slots; index 1 is the pancake plate.
constexpr int kChipsPlate = 2;

struct Fryer : ProductionFixture {
    ProductMachine& fryer = Machine("Fryer");
    std::vector<ProductMachineType> burnt;

    void PlayAndFry() {
        // A second basket is opened before play begins.
        fryer.currentOption().totalUnlockedSlots = 2;
        Play();
        // Gathers each burnt product's type, so the tests can tell that burning was announced and
        // how often.
        tutorials->OnProductBurnt.Add([this](ProductMachineType type) { burnt.push_back(type); });
        fryer.OnClicked();
        // Stops just after frying ends, with only about 0.05 seconds of the burning time used.
        Seconds(1.05f);  // done: 1 s in the oil
    }
    ProductionData& Lane(int index) { return *fryer.GetProductionDataByIndex(index); }
    ProductOrder& Chips(int index) { return *Lane(index).ProductMachineSlot->productOrder; }
    void TapChips(int index) {
        static_cast<ProductClicker&>(Lane(index).ProductMachineSlot->Clicker()).ClickDetected();
    }
    Customer& Guest(const char* recipe) {
        Customer& guest = scene.CreateObject("Guest").AddComponent<Customer>();
        // The order is filled in before the guest is handed to the plates, which take the list
        // from it.
        guest.orderData.emplace_back(Recipe(recipe));
        plates->AddListToCustomerOrder(guest);
        return guest;
    }
};

TEST_F(Fryer, FinishedChipsLeftInTheirBasketBurnAndNothingTakesThem) {
    PlayAndFry();
    ProductionData& lane = Lane(0);
    ASSERT_FALSE(lane.IsActive);
    ASSERT_TRUE(lane.ProductMachineSlot->isOccupied);
    // A copy of the colour, taken before burning so that the darkening can be measured against it.
    const engine::Color fresh = Chips(0).GetComponent<engine::MeshRenderer>()->color;

    Seconds(1.0f);
    EXPECT_FALSE(lane.IsBurned);
    ASSERT_TRUE(lane.MiniTimer->gameObject().ActiveSelf()) << "the dial counts down to burning";
    // Half the dial after one second means a burning time of about two seconds; the next 1.1
    // seconds run past it.
    EXPECT_NEAR(lane.MiniTimer->fillImage->FillAmount(), 0.5f, 0.05f);

    Seconds(1.1f);
    EXPECT_TRUE(lane.IsBurned);
    EXPECT_EQ(burnt, (std::vector<ProductMachineType>{ProductMachineType::PotatoChips}));
    EXPECT_FALSE(lane.MiniTimer->gameObject().ActiveSelf());
    EXPECT_TRUE(lane.AddedIngredients.empty()) << "a burnt product begins no recipe";
    EXPECT_LT(Chips(0).GetComponent<engine::MeshRenderer>()->color.r, fresh.r * 0.5f) << "it looks burnt";

    // With a guest who wants chips, an empty plate after the tap can only mean that the burnt ones
    // were refused.
    Guest("chips");
    TapChips(0);  // thrown away, not served
    EXPECT_TRUE(plates->treskSlot[kChipsPlate].plate.ingredients.empty());
}

TEST_F(Fryer, ATapThrowsBurntChipsAwayAndTheBasketFriesAgain) {
    PlayAndFry();
    Seconds(2.1f);
    ASSERT_TRUE(Lane(0).IsBurned);
    // The reference turns false once its object is destroyed, so it can be tested after the chips
    // are gone, when the slot no longer leads to them.
    const engine::Ref<ProductOrder> burntChips = &Chips(0);
    TapChips(0);
    // Gives the removal a frame to take effect before the lane is checked.
    Step();
    EXPECT_FALSE(burntChips) << "the burnt chips are gone";
    EXPECT_FALSE(Lane(0).IsBurned);
    EXPECT_FALSE(Lane(0).ProductMachineSlot->isOccupied);
    // An empty basket has nothing to tap, so its tap area is switched off.
    EXPECT_FALSE(Lane(0).ProductMachineSlot->Clicker().SphereCollider()->Enabled());

    // Lane 1 is open and idle too; lane 0 starting shows that it is free again and comes first.
    fryer.OnClicked();
    EXPECT_TRUE(Lane(0).IsActive) << "the emptied basket is the first idle lane again";
}

TEST_F(Fryer, ChipsSentInTimeGoToAChipsPlateAndNeverBurn) {
    PlayAndFry();
    Guest("chips");
    TapChips(0);
    EXPECT_TRUE(Lane(0).OnSentToPlate);
    EXPECT_EQ(plates->treskSlot[kChipsPlate].plate.ingredients,
              (std::vector<const IngredientSO*>{Ingredient("chips")}))
        << "chips take the chips plate, not the pancake plate";
    EXPECT_TRUE(plates->treskSlot[1].plate.ingredients.empty());
    // Longer than the two seconds of burning time, so a countdown still running after the chips
    // left would show.
    Seconds(3.0f);
    EXPECT_FALSE(Lane(0).IsBurned);
    EXPECT_TRUE(burnt.empty());
}

TEST_F(Fryer, AMachineWithoutABurnTimeKeepsItsProductsForever) {
    ProductMachine& pancake = Machine("Pancake");
    pancake.currentOption().totalUnlockedSlots = 1;
    Play();
    pancake.OnClicked();
    // A full minute goes far beyond the fryer's burning time, and the dial must not appear either.
    Seconds(60.0f);
    ProductionData& lane = *pancake.GetProductionDataByIndex(0);
    EXPECT_FALSE(lane.IsBurned);
    EXPECT_FALSE(lane.MiniTimer->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace Brimvale::production_test
