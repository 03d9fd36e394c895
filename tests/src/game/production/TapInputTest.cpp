// Taps on machines and products, through the scene's input as a player makes them: a
// pointer or finger goes down at the screen point of a world object in the serving level.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLayers.h"
#include "src/game/level/Level.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

// Each TEST_F gets a new café, so plates, slots and listeners do not carry over. Tests that need
// extra content or several cafés use plain TEST and build their own.
struct TapInput : ::testing::Test {
    ServingCafe cafe;

    int Count(const std::vector<std::string>& clips, const std::string& name) {
        return static_cast<int>(std::count(clips.begin(), clips.end(), name));
    }
};

TEST_F(TapInput, CoffeeIsMadeByItselfAndATapFliesItOntoACoffeePlate) {
    cafe.Play();
    // Two lists keep the tap and the landing apart: clicked fills at the tap, sent stays empty
    // until the flight is over.
    std::vector<ProductMachineType> clicked, sent;
    TutorialManager::Instance()->OnProductOrderClicked.Add(
        [&](ProductMachineType t) { clicked.push_back(t); });
    TutorialManager::Instance()->OnProductOrderSent.Add([&](ProductMachineType t) { sent.push_back(t); });

    ProductMachineSlot& slot = cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    // Kept before the tap, because the tap empties the slot and the later checks need to recognise
    // this very cup.
    ProductOrder* cup = slot.productOrder.Get();
    cafe.Click(cafe.ProductPoint(slot));

    // Chosen at the tap: the first coffee plate holds the ingredient while the cup flies.
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).ingredients, cafe.ingredients({"coffee"}))
        << "an empty coffee plate takes a coffee nobody has ordered";
    EXPECT_TRUE(cafe.counterSlot(ServingCafe::kCoffeePlate0).isBusy);
    EXPECT_FALSE(slot.isOccupied);
    EXPECT_FALSE(slot.Clicker().SphereCollider()->Enabled()) << "an empty slot cannot be tapped";
    EXPECT_EQ(slot.Clicker().LastSentProduct(), cup);
    EXPECT_EQ(clicked, (std::vector<ProductMachineType>{ProductMachineType::CoffeeMachine}));
    EXPECT_TRUE(sent.empty());
    // The plate's ingredient list runs ahead of its objects: the coffee is entered at the tap,
    // while the cup itself is added on landing. isBusy marks the time in between.
    EXPECT_TRUE(cafe.counterSlot(ServingCafe::kCoffeePlate0).plate.onPlateProducts.empty());

    cafe.world.Seconds(ServingCafe::kFlight);
    const TreskSlot& counter = cafe.counterSlot(ServingCafe::kCoffeePlate0);
    EXPECT_FALSE(counter.isBusy);
    EXPECT_FLOAT_EQ(counter.price, 10.0f);
    ASSERT_EQ(counter.plate.onPlateProducts.size(), 1u);
    EXPECT_EQ(counter.plate.onPlateProducts[0].Get(), &cup->gameObject());
    const engine::Vector3 landed = cup->transform().Position();
    const engine::Vector3 mark = counter.slotPos->Position();
    EXPECT_NEAR(landed.x, mark.x, 1e-4f);
    // The cup rests 0.2 below the slot's mark, so a mark at height 1.2 puts it at 1.0; x and z are
    // the mark's own.
    EXPECT_NEAR(landed.y, mark.y - 0.2f, 1e-4f);
    EXPECT_NEAR(landed.z, mark.z, 1e-4f);
    EXPECT_EQ(Count(cafe.PlayedClips(), "ItemOnPlate"), 1);
    EXPECT_EQ(sent, (std::vector<ProductMachineType>{ProductMachineType::CoffeeMachine}));
    EXPECT_TRUE(cafe.plate(ServingCafe::kCoffeePlate1).ingredients.empty());

    // Taking the cup freed the machine's only slot: it brews the next one by itself.
    ProductMachineSlot& next = cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    // The first cup still exists on the plate, so a different address proves that a new one was
    // made.
    EXPECT_NE(next.productOrder.Get(), cup);
}

// Builds its own café because the extra recipe has to be passed to the constructor. The recipe
// alone does not make a second coffee acceptable on a plate; a waiting guest's order for it does.
TEST(TapInputCoffee, ACoffeeWithNoPlateToTakeItStaysInItsSlot) {
    ServingCafe cafe(std::vector<engine::ContentFile>{
        {"double_coffee.json", R"({"id": "recipes/double_coffee", "type": "RecipesSO", "fields": {
        "orderedIngredients": ["ingredients/coffee", "ingredients/coffee"], "productName": "Double coffee"}})"}});
    cafe.Play();
    const auto itemsOnPlates = [&] {
        const auto clips = cafe.PlayedClips();
        return std::count(clips.begin(), clips.end(), std::string("ItemOnPlate"));
    };
    // Plates are listed in the order the taps fill them: the first coffee goes to plate 0, and the
    // second to plate 1 because plate 0 does not take another. A failed ASSERT ends the test,
    // since the rest assumes both hold a coffee.
    for (int plate : {ServingCafe::kCoffeePlate0, ServingCafe::kCoffeePlate1}) {
        cafe.Click(cafe.ProductPoint(cafe.WaitForProduct(cafe.coffee(), 0, 4.0f)));
        cafe.world.Seconds(ServingCafe::kFlight);
        ASSERT_EQ(cafe.plate(plate).ingredients, cafe.ingredients({"coffee"}));
    }
    // Both coffee plates are full, no recipe begins with two coffees, and the pancake
    // plates refuse coffee even though they are empty.
    ProductMachineSlot& third = cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    // The refused tap has to leave the slot as it was, occupied and with its collider on, because
    // the same cup is tapped again below.
    cafe.Click(cafe.ProductPoint(third));
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_TRUE(third.isOccupied);
    EXPECT_TRUE(third.Clicker().SphereCollider()->Enabled()) << "it may be tapped again later";
    for (int plate : {ServingCafe::kCoffeePlate0, ServingCafe::kCoffeePlate1})
        EXPECT_EQ(cafe.plate(plate).ingredients, cafe.ingredients({"coffee"}));
    for (int plate : {ServingCafe::kPancakePlate0, ServingCafe::kPancakePlate1})
        EXPECT_TRUE(cafe.plate(plate).ingredients.empty());
    EXPECT_EQ(itemsOnPlates(), 2) << "nothing more reached a plate";

    // A guest who wants two coffees makes [coffee] a valid beginning: the cup may join a plate.
    cafe.Guest({"double_coffee"}, 20.0f);
    // The reference still names the refused cup's slot. No flight is waited for, as the ingredient
    // list changes at the tap: plate 0 goes from one coffee to two.
    cafe.Click(cafe.ProductPoint(third));
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).ingredients, cafe.ingredients({"coffee", "coffee"}));
}

TEST_F(TapInput, TwoQuickTapsOnOneProductSendItOnce) {
    cafe.Play();
    ProductMachineSlot& slot = cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    const engine::Vector2 at = cafe.ScreenPoint(cafe.ProductPoint(slot));
    cafe.Click(at);
    // This ray goes through the tapped pixel again. An empty result on the product layer shows why
    // a second tap finds nothing to send: the emptied slot's collider is off.
    const engine::Ray ray = engine::Camera::Main(cafe.scene())->ScreenPointToRay(at);
    EXPECT_TRUE(
        engine::Physics::RaycastAll(cafe.scene(), ray, 50.0f, engine::LayerMask::Of(GameLayers::kProduct))
            .empty())
        << "the sent product's slot no longer answers on the product layer";
    cafe.Click(at);
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).ingredients, cafe.ingredients({"coffee"}));
    EXPECT_TRUE(cafe.plate(ServingCafe::kCoffeePlate1).ingredients.empty())
        << "the second tap would have put a coffee on the other empty coffee plate";
}

TEST(TapInputOverUi, ATapOnAButtonOverAMachineNeverReachesTheMachine) {
    struct Case {
        const char* finger;
        bool touch;
    };
    // A new café for each kind of pointer, since a case ends with lane 0 active and the next must
    // start with it idle.
    for (const Case& c : {Case{"mouse", false}, Case{"touch", true}}) {
        SCOPED_TRACE(c.finger);
        ServingCafe cafe;
        cafe.Play();
        const engine::Vector3 griddle = cafe.MachinePoint(cafe.griddle());

        // A button on the level canvas's in-game panel, lying over the griddle's front panel.
        engine::Transform& panel =
            LevelManager::Require().GetLevelManagerLocalCanvas().inGamePanel->transform();
        engine::GameObject& object = cafe.scene().CreateObject("OverButton", &panel);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // With both anchors on one point the button does not stretch with its panel, so the size
        // delta is its full size, 240 by 160.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({240, 160});
        rect.SetScreenPosition(cafe.ScreenPoint(griddle));
        object.AddComponent<engine::Image>();
        int clicks = 0;
        object.AddComponent<engine::Button>().onClick.Add([&] { ++clicks; });
        cafe.world.Step();

        c.touch ? cafe.Touch(griddle) : cafe.Click(griddle);
        EXPECT_EQ(clicks, 1) << "the button takes the tap";
        EXPECT_FALSE(cafe.lane(0).IsActive) << "the griddle behind it does not start";

        // The counter-check: if this tap works, the earlier silence came from the button and not
        // from a point that misses the griddle.
        object.SetActive(false);
        cafe.world.Step();
        c.touch ? cafe.Touch(griddle) : cafe.Click(griddle);
        EXPECT_TRUE(cafe.lane(0).IsActive) << "the same tap without the button starts a pancake";
    }
}

TEST_F(TapInput, ATapThatHitsAMachineAndAProductActsOnBoth) {
    cafe.Play();
    ProductMachineSlot& slot = cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    // The low front of the machine's housing, just behind and above the waiting cup.
    const engine::Vector3 point = cafe.coffee().transform().TransformPoint({-0.24f, 0.6f, -0.245f});
    const engine::Ray ray = engine::Camera::Main(cafe.scene())->ScreenPointToRay(cafe.ScreenPoint(point));
    // Preconditions: the ray through this pixel must cross both a machine and a product. If the
    // layout changes, the test stops here instead of failing further down for an unclear reason.
    ASSERT_FALSE(
        engine::Physics::RaycastAll(cafe.scene(), ray, 50.0f, engine::LayerMask::Of(GameLayers::kMachine))
            .empty());
    ASSERT_FALSE(
        engine::Physics::RaycastAll(cafe.scene(), ray, 50.0f, engine::LayerMask::Of(GameLayers::kProduct))
            .empty());

    std::vector<ProductMachine*> machinesTapped;
    TutorialManager::Instance()->OnProductMachineClick.Add(
        [&](ProductMachine* m) { machinesTapped.push_back(m); });
    cafe.Click(point);
    // One entry means the machine heard the tap once; the slot and plate checks below show that
    // the product took the same tap.
    EXPECT_EQ(machinesTapped, (std::vector<ProductMachine*>{&cafe.coffee()}));
    EXPECT_FALSE(slot.isOccupied);
    EXPECT_EQ(cafe.plate(ServingCafe::kCoffeePlate0).ingredients, cafe.ingredients({"coffee"}));
}

TEST_F(TapInput, EachCastSeesOnlyItsOwnKindOfObject) {
    cafe.Play();
    std::vector<ProductMachine*> machinesTapped;
    TutorialManager::Instance()->OnProductMachineClick.Add(
        [&](ProductMachine* m) { machinesTapped.push_back(m); });
    // Every machine's box answers a tap at its middle, and only that machine hears it.
    for (const ProductMachinesByTypes& record :
         cafe.level().productMachinesController->productMachinesByTypes) {
        // Emptied for each machine, so the one-entry comparison also catches a neighbour that
        // answers the same tap.
        machinesTapped.clear();
        cafe.Click(cafe.MachinePoint(*record.productMachine));
        EXPECT_EQ(machinesTapped, (std::vector<ProductMachine*>{record.productMachine.Get()}))
            << record.productMachine->gameObject().Name();
    }
    // A tap on a counter plate or on the floor reaches no machine.
    machinesTapped.clear();
    cafe.Click(cafe.counterSlot(ServingCafe::kPancakePlate0).slotPos->Position());
    cafe.Click(engine::Vector3{0.0f, 0.0f, -4.5f});
    EXPECT_TRUE(machinesTapped.empty());
}

TEST_F(TapInput, APancakeLeavesTheGriddleOnlyAsACompleteDish) {
    cafe.Play();
    Customer& guest = cafe.Guest({"pancake_honey"}, 30.0f);
    ProductMachineSlot& slot = cafe.BakePancake(0);
    ASSERT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake"}));

    // [pancake] is the start of the order but not the whole of it. A coffee may go to a plate as a
    // beginning; a pancake may not, so the tap leaves slot, plate and order untouched.
    cafe.Click(cafe.ProductPoint(slot));
    EXPECT_TRUE(slot.isOccupied) << "[pancake] is no dish anyone ordered";
    EXPECT_TRUE(cafe.plate(ServingCafe::kPancakePlate0).ingredients.empty());
    EXPECT_FALSE(guest.orderData[0].CustomerOrder.isReservePancakeMachine);

    // Top gives back the lane that took the topping. The lane's list is now [pancake, honey],
    // which equals the order, so the next tap can send it.
    ASSERT_EQ(cafe.Top(ProductMachineType::Honey), &cafe.lane(0));
    ProductOrder* pancake = slot.productOrder.Get();
    cafe.Click(cafe.ProductPoint(slot));
    EXPECT_FALSE(slot.isOccupied);
    EXPECT_TRUE(cafe.lane(0).OnSentToPlate);
    EXPECT_TRUE(guest.orderData[0].CustomerOrder.isReservePancakeMachine)
        << "the order is reserved at the tap";
    // During the flight both the plate and the lane hold the full list; the lane's is cleared on
    // landing, as checked below.
    EXPECT_EQ(cafe.plate(ServingCafe::kPancakePlate0).ingredients, cafe.ingredients({"pancake", "honey"}));
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "honey"})) << "emptied on landing";

    cafe.world.Seconds(ServingCafe::kFlight);
    const TreskSlot& counter = cafe.counterSlot(ServingCafe::kPancakePlate0);
    EXPECT_FLOAT_EQ(counter.price, 14.0f + 4.0f) << "the griddle's price plus the honey's";
    // The topping adds to the price but not to the count of objects: a single one arrives, the
    // pancake itself.
    ASSERT_EQ(counter.plate.onPlateProducts.size(), 1u);
    EXPECT_EQ(counter.plate.onPlateProducts[0].Get(), &pancake->gameObject());
    EXPECT_TRUE(cafe.lane(0).AddedIngredients.empty());
    EXPECT_EQ(counter.plate.matchedCustomer.Get(), &guest);

    // The lane is idle until the griddle is tapped again.
    EXPECT_FALSE(cafe.lane(0).IsActive);
    cafe.Click(cafe.MachinePoint(cafe.griddle()));
    EXPECT_TRUE(cafe.lane(0).IsActive);
}

TEST_F(TapInput, AHalfToppedPancakeStaysAndMayTakeItsNextTopping) {
    cafe.Play();
    cafe.Guest({"pancake_honey_strawberry"}, 30.0f);
    ProductMachineSlot& slot = cafe.BakePancake(0);
    ASSERT_NE(cafe.Top(ProductMachineType::Honey), nullptr);

    cafe.Click(cafe.ProductPoint(slot));
    cafe.world.Seconds(ServingCafe::kFlight);
    EXPECT_TRUE(slot.isOccupied) << "[pancake, honey] only begins the order";
    EXPECT_TRUE(slot.Clicker().SphereCollider()->Enabled());
    EXPECT_TRUE(cafe.plate(ServingCafe::kPancakePlate0).ingredients.empty());
    // A refused tap does not block the lane: the strawberry still goes to lane 0, and the list
    // then equals the order.
    EXPECT_EQ(cafe.Top(ProductMachineType::Straw), &cafe.lane(0));
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "honey", "strawberry"}));

    // The same tap as before now sends the pancake, because all three ingredients are there.
    cafe.Click(cafe.ProductPoint(slot));
    EXPECT_FALSE(slot.isOccupied);
}

}  // namespace
}  // namespace Brimvale
