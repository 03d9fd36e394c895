// Topping and sauce machines in the serving level, tapped at their screen points as a
// player taps them: which finished pancake a topping lands on, the three phases of a dip,
// and a pancake's whole road from the griddle through its toppings to a guest's plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "src/game/production/MS_ToppingDip.h"
#include "src/game/production/MS_ToppingNormal.h"
#include "src/game/tutorials/TutorialManager.h"
#include "tests/src/game/ServingCafe.h"

namespace Brimvale {
namespace {

// Converts counted steps into seconds; the timing test relies on one world step advancing the game
// by this much.
constexpr float kFrame = 1.0f / 60.0f;

// The serving level and a player's hands on its topping and sauce machines.
struct ToppingCafe {
    ServingCafe cafe;
    std::vector<ProductMachineType> produced;  // OnGradientProduced of the topping machines

    // The serving level with this many griddle lanes open.
    void Play(int lanes) {
        cafe.Play([&](Level&) { cafe.griddle().currentOption().totalUnlockedSlots = lanes; });
        // The coffee machine and the griddle announce their own products; only toppings count here.
        TutorialManager::Instance()->OnGradientProduced.Add([this](ProductMachineType t) {
            // The listener captures this, so the ToppingCafe has to stay where it is in memory for
            // as long as the event can fire. Without the filter, each griddle or coffee product
            // would also land in the list and the exact comparisons below would fail.
            if (t != ProductMachineType::CoffeeMachine && t != ProductMachineType::Pancake)
                produced.push_back(t);
        });
    }
    // Pancakes baked in lanes 0..count-1 and waiting in their slots.
    void Bake(int count) {
        // One click starts one lane, so count must not exceed the lanes opened by Play. Clicking
        // for all lanes first lets them bake side by side instead of one after another.
        for (int i = 0; i < count; ++i) cafe.Click(cafe.MachinePoint(cafe.griddle()));
        // The 6 s limit applies to each lane separately; while the first lane is awaited the later
        // ones go on baking.
        for (int i = 0; i < count; ++i) cafe.WaitForProduct(cafe.griddle(), i, 6.0f);
    }
    void Tap(ProductMachineType type) { cafe.Click(cafe.MachinePoint(cafe.machine(type))); }
    MS_ToppingDip& Dip(ProductMachineType type) {
        // The result is a reference, so a wrong state type cannot be handed back as null, and
        // gtest's ASSERT macros do not compile in a function that returns a value. The exception
        // ends the test with a readable failure instead.
        auto* state = dynamic_cast<MS_ToppingDip*>(cafe.machine(type).CurrentState());
        if (!state) throw std::runtime_error("the sauce machine does not run the dip state");
        return *state;
    }
    // Call this only while the slot holds a product, in practice after Bake. The reference names
    // the order object itself, so it can still be used once the pancake has left the slot.
    ProductOrder& Pancake(int lane) { return *cafe.lane(lane).ProductMachineSlot->productOrder; }
    int ItemsOnPlates() {
        // Kept in a local so that begin and end come from the same container. The count covers the
        // clips played so far, which is why a refused tap is checked by the number staying the
        // same.
        const auto clips = cafe.PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), std::string("ItemOnPlate")));
    }
    // Steps until the dip is back in this phase; false when it did not get there in time.
    bool WaitForPhase(MS_ToppingDip& dip, MS_ToppingDip::State phase, float maxSeconds) {
        // Callers pass slightly more than the phase should last, such as 1.1 s for a 1 s flight,
        // so a phase that runs late fails the wait.
        return cafe.WaitUntil([&] { return dip.CurrentPhase() == phase; }, maxSeconds);
    }
};

// gtest builds a new fixture for each test, so the level and the produced list start fresh.
// Keeping ToppingCafe free of the gtest base also lets one test create several cafes in a loop.
struct Toppings : ::testing::Test, ToppingCafe {};

// The tolerance applies to each axis on its own. EXPECT is used so that one failure still reports
// the other two coordinates.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Toppings, EveryToppingMachineRunsTheStateOfItsKind) {
    Play(1);
    for (ProductMachineType type :
         {ProductMachineType::Honey, ProductMachineType::Straw, ProductMachineType::BlueBerry})
        EXPECT_NE(dynamic_cast<MS_ToppingNormal*>(cafe.machine(type).CurrentState()), nullptr);
    // Dip throws when the machine runs another state, so reaching the phase check already proves
    // the kind.
    for (ProductMachineType type : {ProductMachineType::ChocolateSauce, ProductMachineType::PinkSauce}) {
        MS_ToppingDip& dip = Dip(type);
        EXPECT_EQ(dip.CurrentPhase(), MS_ToppingDip::State::Idle);
        // The dip point is the machine's world position plus a fixed offset, with no rotation
        // applied: a machine at (2, 0, 1) would have its pancakes dipped at (2, 0.5, 1.63).
        ExpectNear(dip.TargetPoint(),
                   cafe.machine(type).transform().Position() + engine::Vector3{0.0f, 0.5f, 0.63f});
    }
}

// A tap is accepted when the lane's ingredients plus the new one are the beginning of a waiting
// guest's recipe. Here [pancake] plus honey is the guest's full order, so list, price, topping
// object, sound and event are all checked straight after the tap, with no waiting.
TEST_F(Toppings, ANormalToppingLandsOnAPancakeAtOnceWhenItBeginsAnOpenOrder) {
    Play(1);
    cafe.Guest({"pancake_honey"}, 30.0f);
    Bake(1);
    ProductOrder& pancake = Pancake(0);
    // Copied before the tap because the topping raises the price on the same order object.
    const float priceBefore = pancake.productPrice;

    Tap(ProductMachineType::Honey);
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "honey"}));
    EXPECT_FLOAT_EQ(pancake.productPrice, priceBefore + 4.0f) << "the honey's basePrice";
    // A dynamic_cast to a reference throws on a mismatch, so no null check is needed here.
    auto& honey = dynamic_cast<MS_ToppingNormal&>(*cafe.machine(ProductMachineType::Honey).CurrentState());
    ASSERT_NE(honey.LastTopping(), nullptr);
    EXPECT_EQ(honey.LastLane(), &cafe.lane(0));
    engine::Transform& topping = honey.LastTopping()->transform();
    EXPECT_EQ(topping.Parent(), pancake.holder.Get()) << "the topping travels with the pancake";
    // Measured relative to the pancake's holder, so the value holds wherever the pancake is moved.
    ExpectNear(topping.LocalPosition(), {0.0f, -0.2f, 0.0f});
    EXPECT_EQ(ItemsOnPlates(), 1);
    EXPECT_EQ(produced, (std::vector<ProductMachineType>{ProductMachineType::Honey}));

    // [pancake, honey, honey] begins no recipe: the second tap changes nothing.
    Tap(ProductMachineType::Honey);
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "honey"}));
    // The child count shows that the refused tap attached no second honey object, which the
    // ingredient list alone would not reveal.
    EXPECT_EQ(pancake.holder->ChildCount(), 1u);
    EXPECT_EQ(ItemsOnPlates(), 1) << "a refused tap gives no feedback";
    EXPECT_EQ(produced.size(), 1u);
}

// A plain TEST, because each case needs a level of its own and creates it inside the loop.
TEST(ToppingsRefused, AToppingThatBeginsNoOpenOrderDoesNothing) {
    struct Case {
        const char* name;
        // Each name becomes one guest with a single order; an empty list leaves the level without
        // guests.
        std::vector<const char*> orders;
        ProductMachineType tapped;
    };
    // The last case shows that order matters: [pancake, strawberry] is not the beginning of
    // [pancake, honey, strawberry], although the guest does want a strawberry.
    const std::vector<Case> cases = {
        {"no guest at all", {}, ProductMachineType::Honey},
        {"only coffee ordered", {"coffee"}, ProductMachineType::Straw},
        {"another topping ordered", {"pancake_honey"}, ProductMachineType::BlueBerry},
        {"another sauce ordered", {"pancake_chocolate"}, ProductMachineType::PinkSauce},
        {"the strawberry only comes second", {"pancake_honey_strawberry"}, ProductMachineType::Straw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since a guest or pancake left from the case before could make
        // the next tap acceptable.
        ToppingCafe fresh;
        fresh.Play(1);
        for (const char* order : c.orders) fresh.cafe.Guest({order}, 30.0f);
        fresh.Bake(1);
        fresh.Tap(c.tapped);
        // The three checks cover both kinds of machine: a topping would change the list and play
        // the sound, a dip would change the list and mark the lane.
        EXPECT_EQ(fresh.cafe.lane(0).AddedIngredients, fresh.cafe.ingredients({"pancake"}));
        EXPECT_FALSE(fresh.cafe.lane(0).IsDipping);
        EXPECT_EQ(fresh.ItemsOnPlates(), 0);
    }
}

// The first honey goes to lane 0. The second cannot go there, as [pancake, honey, honey] begins no
// recipe, so it goes to lane 1. By the third tap both orders are covered by a honey pancake, and
// lane 2 stays plain although its list alone would match.
TEST_F(Toppings, TwoOrdersTakeTwoToppingsInLaneOrderAndNoMore) {
    Play(3);
    cafe.Guest({"pancake_honey"}, 30.0f);
    cafe.Guest({"pancake_honey"}, 30.0f);
    Bake(3);
    Tap(ProductMachineType::Honey);
    Tap(ProductMachineType::Honey);
    Tap(ProductMachineType::Honey);
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "honey"}));
    EXPECT_EQ(cafe.lane(1).AddedIngredients, cafe.ingredients({"pancake", "honey"}));
    EXPECT_EQ(cafe.lane(2).AddedIngredients, cafe.ingredients({"pancake"}))
        << "two orders, two honey pancakes";
}

TEST_F(Toppings, ADipCarriesThePancakeToTheSauceAndBringsItBackCoated) {
    Play(1);
    cafe.Guest({"pancake_chocolate"}, 30.0f);
    Bake(1);
    ProductOrder& pancake = Pancake(0);
    // Position and rotation are copied by value before the tap, because the flight moves this same
    // transform and the end of the dip is compared with them.
    const engine::Vector3 start = pancake.transform().Position();
    const engine::Quaternion startRot = pancake.transform().Rotation();
    const float priceBefore = pancake.productPrice;
    MS_ToppingDip& dip = Dip(ProductMachineType::ChocolateSauce);

    Tap(ProductMachineType::ChocolateSauce);
    // The list and price change at the tap, before the flight.
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "chocolate_sauce"}));
    EXPECT_FLOAT_EQ(pancake.productPrice, priceBefore + 7.0f);
    EXPECT_TRUE(cafe.lane(0).IsDipping);
    EXPECT_EQ(dip.CurrentPhase(), MS_ToppingDip::State::Going);
    // A dip is announced later than its tap, unlike the honey, which is in the list as soon as the
    // tap returns.
    EXPECT_TRUE(produced.empty());

    // 1 s to the sauce, upside down over it.
    ASSERT_TRUE(WaitForPhase(dip, MS_ToppingDip::State::Waiting, 1.1f));
    ExpectNear(pancake.transform().Position(), dip.TargetPoint());
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1. The tolerance of 1e-4 allows a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(pancake.transform().Rotation(), engine::Euler(179.0f, 0.0f, 0.0f))), 1.0f,
                1e-4f);
    EXPECT_EQ(dip.LastCoating(), nullptr) << "the coating is made when the pancake leaves the sauce";

    // 1 s in the sauce, then the coating goes on under the pancake's holder.
    cafe.world.Seconds(0.9f);
    EXPECT_EQ(dip.CurrentPhase(), MS_ToppingDip::State::Waiting);
    // The 0.9 s above and this 0.2 s limit together place the end of the wait between 0.9 s and
    // 1.1 s after the arrival was seen.
    ASSERT_TRUE(WaitForPhase(dip, MS_ToppingDip::State::Returning, 0.2f));
    ASSERT_NE(dip.LastCoating(), nullptr);
    EXPECT_EQ(dip.LastCoating()->transform().Parent(), pancake.holder.Get());
    ExpectNear(dip.LastCoating()->transform().LocalPosition(), engine::Vector3{0.0f});

    // 1 s back to where it started, upright again, and the lane is free for toppings.
    ASSERT_TRUE(WaitForPhase(dip, MS_ToppingDip::State::Idle, 1.1f));
    ExpectNear(pancake.transform().Position(), start);
    EXPECT_NEAR(std::abs(glm::dot(pancake.transform().Rotation(), startRot)), 1.0f, 1e-4f);
    EXPECT_FALSE(cafe.lane(0).IsDipping);
    // Comparing the whole list proves that the dip was announced exactly once.
    EXPECT_EQ(produced, (std::vector<ProductMachineType>{ProductMachineType::ChocolateSauce}));
}

// Three orders and three plain pancakes let each tap be refused or accepted for one reason: a busy
// machine, a lane in the middle of a dip, or a recipe that does not fit.
TEST_F(Toppings, ADippedLaneIsPassedOverAndASauceMachineDipsOnePancakeAtATime) {
    Play(3);
    cafe.Guest({"pancake_chocolate_strawberry"}, 30.0f);
    cafe.Guest({"pancake_chocolate"}, 30.0f);
    cafe.Guest({"pancake_pink"}, 30.0f);
    Bake(3);

    Tap(ProductMachineType::ChocolateSauce);
    ASSERT_TRUE(cafe.lane(0).IsDipping);
    // Lane 1 would qualify, but the chocolate machine is busy with lane 0.
    Tap(ProductMachineType::ChocolateSauce);
    EXPECT_EQ(cafe.lane(1).AddedIngredients, cafe.ingredients({"pancake"}));
    // The strawberry may only follow the chocolate on lane 0, which is being dipped.
    Tap(ProductMachineType::Straw);
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "chocolate_sauce"}));
    // The other sauce machine dips another pancake meanwhile.
    Tap(ProductMachineType::PinkSauce);
    // Lane 0 is being dipped and its [pancake, chocolate_sauce] could not take pink anyway, so the
    // first fitting lane is 1.
    EXPECT_EQ(cafe.lane(1).AddedIngredients, cafe.ingredients({"pancake", "pink_sauce"}));
    EXPECT_TRUE(cafe.lane(1).IsDipping);
    EXPECT_EQ(Dip(ProductMachineType::PinkSauce).CurrentPhase(), MS_ToppingDip::State::Going);

    // The dip takes three phases of 1 s each; 3.2 s leaves a small margin.
    ASSERT_TRUE(WaitForPhase(Dip(ProductMachineType::ChocolateSauce), MS_ToppingDip::State::Idle, 3.2f));
    Tap(ProductMachineType::Straw);
    EXPECT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "chocolate_sauce", "strawberry"}));
    // Lane 0 now has all three ingredients and lane 1 is pink, so the plain pancake in lane 2 is
    // the one left for the second guest's chocolate order.
    Tap(ProductMachineType::ChocolateSauce);
    EXPECT_EQ(cafe.lane(2).AddedIngredients, cafe.ingredients({"pancake", "chocolate_sauce"}))
        << "back in Idle, the machine takes the next pancake";
}

TEST_F(Toppings, TheSpeedFactorShortensBothFlightsButNotTheTimeInTheSauce) {
    Play(1);
    cafe.Guest({"pancake_pink"}, 30.0f);
    Bake(1);
    MS_ToppingDip& dip = Dip(ProductMachineType::PinkSauce);
    // With a factor of 2 each 1 s flight should take 1 / 2 = 0.5 s, while the sauce keeps its full
    // 1 s.
    dip.speedMultiply = 2.0f;

    Tap(ProductMachineType::PinkSauce);  // the tap's two frames are the first of the flight
    struct Phase {
        MS_ToppingDip::State next;
        float seconds;
    };
    // Only the first phase starts with these two frames already spent; the loop sets the value to
    // zero for the later ones.
    float elapsed = 2 * kFrame;
    for (const Phase& phase :
         {Phase{MS_ToppingDip::State::Waiting, 0.5f}, Phase{MS_ToppingDip::State::Returning, 1.0f},
          Phase{MS_ToppingDip::State::Idle, 0.5f}}) {
        int frames = 0;
        // The cap of 200 frames, about 3.3 s, stops a stuck phase from hanging the test; the time
        // check below then fails.
        while (dip.CurrentPhase() != phase.next && frames < 200) {
            cafe.world.Step();
            ++frames;
        }
        elapsed += static_cast<float>(frames) * kFrame;
        // The margin is about 0.04 s, far below the 0.5 s between a scaled and an unscaled phase,
        // so a factor applied to the wrong phase is caught.
        EXPECT_NEAR(elapsed, phase.seconds, 2.5f * kFrame) << static_cast<int>(phase.next);
        elapsed = 0.0f;
    }
}

TEST_F(Toppings, APancakeGoesFromTheGriddleThroughTwoToppingsToItsGuest) {
    Play(1);
    Customer& guest = cafe.Guest({"pancake_chocolate_strawberry"}, 30.0f);
    Bake(1);
    ProductMachineSlot& slot = *cafe.lane(0).ProductMachineSlot;
    // Fetched while the slot still holds the pancake; after serving, the slot is no longer the way
    // to reach it.
    ProductOrder& pancake = Pancake(0);

    Tap(ProductMachineType::ChocolateSauce);
    ASSERT_TRUE(WaitForPhase(Dip(ProductMachineType::ChocolateSauce), MS_ToppingDip::State::Idle, 3.2f));
    cafe.Click(cafe.ProductPoint(slot));
    EXPECT_TRUE(slot.isOccupied) << "[pancake, chocolate] only begins the order";

    Tap(ProductMachineType::Straw);
    ASSERT_EQ(cafe.lane(0).AddedIngredients, cafe.ingredients({"pancake", "chocolate_sauce", "strawberry"}));
    cafe.Click(cafe.ProductPoint(slot));
    EXPECT_FALSE(slot.isOccupied);
    // The order is reserved at the click, whereas the plate is checked only after the flight to
    // the counter.
    EXPECT_TRUE(guest.orderData[0].CustomerOrder.isReservePancakeMachine);

    cafe.world.Seconds(ServingCafe::kFlight);
    const TreskSlot& counter = cafe.counterSlot(ServingCafe::kPancakePlate0);
    EXPECT_EQ(counter.plate.ingredients, cafe.ingredients({"pancake", "chocolate_sauce", "strawberry"}));
    EXPECT_FLOAT_EQ(counter.price, 14.0f + 7.0f + 5.0f) << "the griddle's price plus both toppings'";
    ASSERT_EQ(counter.plate.onPlateProducts.size(), 1u);
    // Compares addresses: the very object that was baked lies on the plate, not a copy of it.
    EXPECT_EQ(counter.plate.onPlateProducts[0].Get(), &pancake.gameObject());
    EXPECT_EQ(pancake.holder->ChildCount(), 2u) << "the coating and the strawberries came along";
    EXPECT_EQ(counter.plate.matchedCustomer.Get(), &guest);
}

}  // namespace
}  // namespace Brimvale
