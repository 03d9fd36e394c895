// A refused tap answers with a short side-to-side wiggle of what was tapped: a product no
// plate takes, a topping or sauce machine no pancake waits for, a griddle whose every lane
// is cooking. The wiggle ends where it began, and a later tap that sends the product wins.
#include <gtest/gtest.h>

#include "src/game/production/RefusedShake.h"
#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

// The café gets one extra recipe, a double coffee, that nobody orders at the start. A second
// coffee on a full coffee plate is therefore refused until a test seats a guest who wants it.
struct RefusedTap : ::testing::Test {
    ServingCafe cafe{std::vector<engine::ContentFile>{
        {"double_coffee.json", R"({"id": "recipes/double_coffee", "type": "RecipesSO", "fields": {
        "orderedIngredients": ["ingredients/coffee", "ingredients/coffee"], "productName": "Double coffee"}})"}}};

    // An object without the component counts as not shaking, so this also works on objects that
    // were never refused a tap.
    static bool Shaking(const engine::GameObject& object) {
        const RefusedShake* shake = object.GetComponent<RefusedShake>();
        return shake && shake->IsShaking();
    }
    // Fills both coffee plates, so the next cup has nowhere to go.
    ProductMachineSlot& CoffeeWithNoPlate() {
        // Each cup must finish its flight before the next is awaited, so the plates fill in order,
        // plate 0 and then plate 1.
        for (int plate : {ServingCafe::kCoffeePlate0, ServingCafe::kCoffeePlate1}) {
            cafe.Click(cafe.ProductPoint(cafe.WaitForProduct(cafe.coffee(), 0, 4.0f)));
            cafe.world.Seconds(ServingCafe::kFlight);
            // This helper returns a reference, and gtest's ASSERT macros need a void function, so
            // a failed set-up throws instead.
            if (cafe.plate(plate).ingredients.empty())
                throw std::runtime_error("a coffee plate stayed empty");
        }
        return cafe.WaitForProduct(cafe.coffee(), 0, 4.0f);
    }
};

TEST_F(RefusedTap, ACupNoPlateTakesWigglesAndSettlesWhereItStood) {
    cafe.Play();
    ProductMachineSlot& slot = CoffeeWithNoPlate();
    engine::GameObject& cup = slot.productOrder->gameObject();
    // Read before the tap, because the wiggle moves the local position. The check after it
    // compares exactly, so the wiggle has to restore this value and not merely come close.
    const engine::Vector3 rest = cup.transform().LocalPosition();
    cafe.Click(cafe.ProductPoint(slot));
    ASSERT_TRUE(Shaking(cup));
    EXPECT_NE(cup.transform().LocalPosition(), rest) << "it moves while it wiggles";
    // The extra 0.05 s puts the check clearly past the end of the wiggle.
    cafe.world.Seconds(RefusedShake::kDuration + 0.05f);
    EXPECT_FALSE(Shaking(cup));
    EXPECT_EQ(cup.transform().LocalPosition(), rest);
    EXPECT_TRUE(slot.isOccupied);
}

TEST_F(RefusedTap, ASendingTapDuringTheWiggleWinsAndTheCupLandsOnItsPlate) {
    cafe.Play();
    ProductMachineSlot& slot = CoffeeWithNoPlate();
    // Held as the product itself, since the slot gives the cup up once it is sent and the checks
    // below follow the cup to its plate.
    ProductOrder& cup = *slot.productOrder;
    cafe.Click(cafe.ProductPoint(slot));
    ASSERT_TRUE(Shaking(cup.gameObject()));
    cafe.Guest({"double_coffee"}, 20.0f);  // now [coffee, coffee] is wanted
    cafe.Click(cafe.ProductPoint(slot));
    cafe.world.Seconds(ServingCafe::kFlight);
    const engine::Vector3 mark = cafe.counterSlot(ServingCafe::kCoffeePlate0).slotPos->Position();
    // A landed cup sits 0.2 below the plate's mark. An offset left over from the wiggle would show
    // up here as a distance above 1e-4.
    EXPECT_NEAR(glm::distance(cup.transform().Position(), mark + engine::Vector3{0.0f, -0.2f, 0.0f}), 0.0f,
                1e-4f);
    EXPECT_FALSE(Shaking(cup.gameObject()));
}

TEST_F(RefusedTap, AToppingOrSauceMachineWithNoPancakeForItWiggles) {
    cafe.Play();
    for (ProductMachineType type : {ProductMachineType::Honey, ProductMachineType::ChocolateSauce}) {
        ProductMachine& machine = cafe.machine(type);
        // No pancake has been baked, so no lane can take the topping and Top returns null.
        EXPECT_EQ(cafe.Top(type), nullptr);
        EXPECT_TRUE(Shaking(machine.gameObject())) << machine.gameObject().Name();
    }
}

TEST_F(RefusedTap, AGriddleWigglesOnlyWhenEveryLaneIsCooking) {
    cafe.Play();
    ProductMachine& griddle = cafe.griddle();
    // The wiggle is looked for on the transform that the scale animation drives, not on the
    // machine's root object.
    const engine::GameObject& body = griddle.scaleAnimationTransform->gameObject();
    const int lanes = griddle.currentOption().totalUnlockedSlots;
    // One tap per unlocked lane. The last lane being active afterwards shows that each lane has
    // been used up before the refused tap.
    for (int lane = 0; lane < lanes; ++lane) cafe.Click(cafe.MachinePoint(griddle));
    ASSERT_TRUE(cafe.lane(lanes - 1).IsActive);
    EXPECT_FALSE(Shaking(body)) << "the taps that start pancakes are not refused";
    cafe.Click(cafe.MachinePoint(griddle));
    EXPECT_TRUE(Shaking(body)) << "every lane is cooking";
    EXPECT_FALSE(Shaking(griddle.gameObject())) << "the machine's slots stay put: only its body wiggles";

    cafe.WaitForProduct(griddle, 0, 6.0f);
    // The earlier wiggle has to be over first, or the final check would still see it.
    cafe.world.Seconds(RefusedShake::kDuration + 0.05f);
    cafe.Click(cafe.MachinePoint(griddle));
    EXPECT_FALSE(Shaking(body)) << "a finished pancake waits: the tap is meant for it";
}

TEST_F(RefusedTap, APancakeThatOnlyBeginsAnOrderWiggles) {
    cafe.Play();
    cafe.Guest({"pancake_honey_strawberry"}, 30.0f);
    ProductMachineSlot& slot = cafe.BakePancake(0);
    // The honey is accepted, but the dish also wants strawberry, so [pancake, honey] is still
    // incomplete when the product is tapped.
    ASSERT_NE(cafe.Top(ProductMachineType::Honey), nullptr);
    cafe.Click(cafe.ProductPoint(slot));
    EXPECT_TRUE(slot.isOccupied);
    EXPECT_TRUE(Shaking(slot.productOrder->gameObject()));
}

}  // namespace
}  // namespace Brimvale
