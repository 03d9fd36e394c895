// The bin beside the plates, tapped through the real input as a player does: a coffee nobody
// wants is picked on its plate and thrown away; a plate already meant for a guest stays.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "src/game/counter/PlateController.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using M = ProductMachineType;

// Fixture for a real level driven through taps and raw pointer input. Its helpers look things up
// in the level that is current at the moment of the call, so Start has to run before them.
struct Bin : TutorialWorld {
    PlateController& Counter() { return *Current().plateController; }
    // The path is resolved from the level's root. A missing node throws with its path, so a test
    // stops there instead of dereferencing null.
    engine::GameObject& Object(const char* path) {
        const engine::Transform* found = Current().transform().Find(path);
        if (!found) throw std::runtime_error(std::string("no ") + path);
        return found->gameObject();
    }
    // The single recipe is the whole order list given to the level, so the caller decides here
    // whether a coffee will be wanted.
    void Start(const char* recipe) {
        testing_support::MarkTutorialsSeen();
        testing_support::MarkFirstBoardDone();
        Load({"levels/level_05"});
        Orders({recipe});
        ToPlay();
    }
    // The first coffee made for a guest, tapped onto its plate: the slot it landed in.
    TreskSlot& CoffeeOnAPlate() {
        ProductMachineSlot& cup = Machine(M::CoffeeMachine).slotsList.front();
        if (!Until([&] { return cup.isOccupied; })) throw std::runtime_error("no coffee made");
        // An occupied slot may not be tappable yet, hence the extra half second. The full second
        // after the tap outlasts the 0.5 s flight and its end action.
        world.Seconds(0.5f);
        TapFirstSlot(M::CoffeeMachine);
        world.Seconds(1.0f);
        // Returns the first plate in counter order that holds something, so the other plates must
        // still be empty when this is called.
        for (TreskSlot& slot : Counter().treskSlot)
            if (slot.plate.AnyIngredients()) return slot;
        throw std::runtime_error("the coffee is on no plate");
    }
};

TEST_F(Bin, ACoffeeNobodyWantsIsPickedOnItsPlateAndThrownAway) {
    Start("recipes/pancake");  // nobody wants coffee
    // A coffee on a plate, landed, as an unwanted one is.
    TreskSlot& slot = *Counter().TryAddIngredientToSelectedPlate(Machine(M::CoffeeMachine).Options());
    // The direct call marks the slot busy as if a product were flying to it. Nothing flies here,
    // so the landing is set by hand.
    slot.isBusy = false;
    // A price other than zero lets the later check show that emptying the plate also resets it.
    slot.price = 10.0f;
    ASSERT_FALSE(slot.plate.matchedCustomer);

    Tap(Object("Counter/Bin"));
    EXPECT_TRUE(slot.plate.AnyIngredients()) << "nothing picked: the bin takes nothing";
    Tap(slot.slotPos->gameObject());
    EXPECT_EQ(Counter().PickedForBin(), &slot);
    EXPECT_TRUE(slot.binHighlight->ActiveSelf());
    Tap(slot.slotPos->gameObject());
    EXPECT_EQ(Counter().PickedForBin(), nullptr) << "tapped again, put back";
    EXPECT_FALSE(slot.binHighlight->ActiveSelf());

    Tap(slot.slotPos->gameObject());
    Tap(Object("Counter/Bin"));
    EXPECT_FALSE(slot.plate.AnyIngredients());
    EXPECT_FLOAT_EQ(slot.price, 0.0f);
    EXPECT_FALSE(slot.binHighlight->ActiveSelf());
    // Getting the same slot back shows that it is neither filled nor busy, since a busy slot would
    // be skipped.
    EXPECT_EQ(Counter().TryAddIngredientToSelectedPlate(Machine(M::CoffeeMachine).Options()), &slot)
        << "the plate takes the next coffee";
}

TEST_F(Bin, APlateDraggedOntoTheBinIsEmptiedThere) {
    Start("recipes/pancake");
    TreskSlot& slot = *Counter().TryAddIngredientToSelectedPlate(Machine(M::CoffeeMachine).Options());
    slot.isBusy = false;
    const engine::Vector3 from = ScreenPointOf(CentreOf(slot.slotPos->gameObject()));
    const engine::Vector3 to = ScreenPointOf(CentreOf(Object("Counter/Bin")));
    engine::Input& input = world.scene().System<engine::Input>();
    input.InjectPointerMove({from.x, from.y});
    input.InjectPointerDown(0, {from.x, from.y});
    world.Step();
    // One frame per move, so the drag is seen as a path and not a jump: i = 3 is halfway, and i =
    // 6 lands exactly on the bin's centre.
    for (int i = 1; i <= 6; ++i) {
        const engine::Vector3 at = from + (to - from) * (static_cast<float>(i) / 6.0f);
        input.InjectPointerMove({at.x, at.y});
        world.Step();
    }
    input.InjectPointerUp(0, {to.x, to.y});
    world.Step(2);
    EXPECT_FALSE(slot.plate.AnyIngredients());
    EXPECT_EQ(Counter().PickedForBin(), nullptr);
    EXPECT_FALSE(slot.binHighlight->ActiveSelf());
}

TEST_F(Bin, APlateMeantForAGuestCannotBePicked) {
    Start("recipes/coffee");
    // The guest must be registered before the coffee is made, so that there is an open order for
    // the plate to be matched with.
    ASSERT_TRUE(Until([&] { return !Counter().customers.empty(); }));
    TreskSlot& slot = CoffeeOnAPlate();
    ASSERT_TRUE(slot.plate.matchedCustomer) << "the guest's coffee";
    Tap(slot.slotPos->gameObject());
    EXPECT_EQ(Counter().PickedForBin(), nullptr);
    EXPECT_FALSE(slot.binHighlight->ActiveSelf());
}

}  // namespace
}  // namespace Brimvale::tutorial_test
