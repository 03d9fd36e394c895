// The five play tutorials in the real game: what they mask, the clock they hold, the tap
// that ends them and what the save then holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Screen.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/tutorials/TT_ToppingChoiceTutorial.h"
#include "src/ui/TutorialCensorImage.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using T = TutorialType;
using M = ProductMachineType;

struct PlayTutorials : TutorialWorld {
    bool LaneFinished(int lane) {
        const ProductionData* data = Machine(M::Pancake).GetProductionDataByIndex(lane);
        return data && !data->IsActive && !data->AddedIngredients.empty();
    }
    // The mask's window (its own rectangle) holds the screen point of what it highlights.
    void ExpectWindowOn(const engine::GameObject& target) {
        ASSERT_TRUE(MaskShown());
        ASSERT_EQ(Mask().Target(), &target.transform());
        const engine::Vector3 point = ScreenPointOf(CentreOf(target));
        EXPECT_TRUE(Mask().RectTransform->GetScreenRect().Contains({point.x, point.y}))
            << "the window misses " << target.Name();
    }
};

struct CoffeeOnScreen : PlayTutorials, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CoffeeOnScreen, TheFirstCoffeeHoldsTheClockUnderTheMaskUntilItIsTapped) {
    world.scene().System<engine::Screen>().SetSize(GetParam().first, GetParam().second);
    Play({"levels/level_01"});
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_FALSE(MaskShown());
    ASSERT_TRUE(Until([&] { return MaskShown(); })) << "no mask at the first coffee";
    EXPECT_FALSE(Current().EnabledTimer);
    ProductMachine& coffee = Machine(M::CoffeeMachine);
    ExpectWindowOn(coffee.slotsList.front().Clicker().gameObject());
    const float heldAt = Current().GetRemainTime();
    world.Seconds(2.0f);
    EXPECT_FLOAT_EQ(Current().GetRemainTime(), heldAt) << "the clock waits for the player";

    TapFirstSlot(M::CoffeeMachine);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10]})");
    EXPECT_FALSE(Armed(T::FirstCoffeeClick));
    world.Seconds(8.0f);
    EXPECT_FALSE(MaskShown()) << "a completed tutorial never shows again";
}

INSTANTIATE_TEST_SUITE_P(Tutorials, CoffeeOnScreen,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}, std::pair{900, 1200}),
                         [](const auto& size) {
                             return std::to_string(size.param.first) + "x" +
                                    std::to_string(size.param.second);
                         });

TEST_F(PlayTutorials, PancakesWaitForALevelWithTheMachineThenTeachTheTapAndTheProduct) {
    Seen({T::FirstCoffeeClick});
    Play({"levels/level_01", "levels/level_02"});
    world.Seconds(1.0f);
    EXPECT_FALSE(MaskShown()) << "no pancake machine in the first level";
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_TRUE(Armed(T::FirstPancakeClick));

    SaveLoadManager::SetLevel(1);
    Levels().NextLevel();
    ToPlay();
    ProductMachine& griddle = Machine(M::Pancake);
    ExpectWindowOn(griddle.gameObject());
    EXPECT_FLOAT_EQ(Mask().transform().LocalScale().x, 1.5f);
    EXPECT_FALSE(Current().EnabledTimer);

    Tap(M::Pancake);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20]})");

    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    world.Step();
    ExpectWindowOn(griddle.slotsList.front().Clicker().gameObject());
    EXPECT_FALSE(Current().EnabledTimer);
    TapFirstSlot(M::Pancake);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21]})");
}

TEST_F(PlayTutorials, ATutorialStillShowingWhenItsLevelIsWonStaysArmedAndLeavesTheScreen) {
    Play({"levels/level_01"});
    ASSERT_TRUE(Until([&] { return MaskShown(); }));
    Current().EnabledTimer = true;  // as a win is only told while the clock runs
    Current().CheatLevelCompleted();
    world.Step();
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Armed(T::FirstCoffeeClick));
    EXPECT_EQ(Stored(), "(none)");
    // Taking the coffee after the win must not start the clock of the ended level again.
    TapFirstSlot(M::CoffeeMachine);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10]})");
    EXPECT_FALSE(Current().EnabledTimer);
}

TEST_F(PlayTutorials, TheClockRunsAgainOnlyWhenTheLastTutorialHoldingItIsDone) {
    // The fruit tutorial holds the clock from play start; the pancake tutorial then shows too.
    Seen({T::FirstCoffeeClick, T::FirstPancakeProductClick, T::FirstDippingClick});
    Play({"levels/level_serving"});
    EXPECT_FALSE(Current().EnabledTimer);
    ExpectWindowOn(Machine(M::Pancake).gameObject());
    Tap(M::Pancake);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,21,30,20]})");
    EXPECT_FALSE(Current().EnabledTimer) << "the fruit tutorial still waits";
    EXPECT_TRUE(Armed(T::FirstToppingsClick));
}

// The dipping tutorial's choice: the first sauce a pancake in the making may take for a
// waiting guest's order, or nothing.
struct Dip {
    const char* recipe;
    ProductMachineType sauce;
    friend void PrintTo(const Dip& dip, std::ostream* out) { *out << dip.recipe; }
};

struct DippingChoice : PlayTutorials, ::testing::WithParamInterface<Dip> {};

TEST_P(DippingChoice, TheMaskGoesOnTheSauceAGuestWantsAndTheFirstDipThereEndsIt) {
    const auto [recipe, expected] = GetParam();
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstToppingsClick});
    Load({"levels/level_serving"});
    Orders({recipe});
    const int formerLimit = Current().levelOptions.totalCustomerAtSameTime;
    ToPlay();
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(), 1) << "one guest at a time";
    ASSERT_TRUE(Until([&] { return !Current().plateController->customers.empty(); }));
    world.Seconds(1.0f);
    EXPECT_FALSE(MaskShown()) << "no pancake yet that a sauce could go on";
    EXPECT_TRUE(Current().EnabledTimer);

    Tap(M::Pancake);
    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    world.Step();
    auto& dipping =
        static_cast<TT_ToppingChoiceTutorial&>(Tutorials().GetTutorialByType(T::FirstDippingClick));
    EXPECT_EQ(dipping._selectedType, expected);
    if (expected == M::None) {
        EXPECT_FALSE(MaskShown());
        EXPECT_TRUE(Current().EnabledTimer);
        EXPECT_TRUE(Armed(T::FirstDippingClick));
        return;
    }
    ExpectWindowOn(Machine(expected).gameObject());
    EXPECT_FALSE(Current().EnabledTimer);
    Tap(expected);
    ASSERT_TRUE(Until([&] { return !MaskShown(); })) << "the dip ends it";
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(), formerLimit);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,40,30]})");
}

INSTANTIATE_TEST_SUITE_P(Tutorials, DippingChoice,
                         ::testing::Values(Dip{"recipes/pancake_chocolate", M::ChocolateSauce},
                                           Dip{"recipes/pancake_pink", M::PinkSauce},
                                           Dip{"recipes/pancake", M::None}),
                         [](const auto& dip) {
                             return std::string(dip.param.recipe).substr(std::string("recipes/").size());
                         });

TEST_F(PlayTutorials, ToppingsHoldTheClockFromPlayStartAndMaskTheFruitAfterADip) {
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstDippingClick});
    Load({"levels/level_serving"});
    Orders({"recipes/pancake_pink_blueberry"});
    ToPlay();
    EXPECT_FALSE(Current().EnabledTimer) << "held from the start";
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(), 1);
    ASSERT_TRUE(Until([&] { return !Current().plateController->customers.empty(); }));
    Tap(M::Pancake);
    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    world.Step();
    EXPECT_FALSE(MaskShown());
    Tap(M::PinkSauce);
    ASSERT_TRUE(Until([&] { return MaskShown(); })) << "the dip done, the fruit is next";
    ExpectWindowOn(Machine(M::BlueBerry).gameObject());
    Tap(M::BlueBerry);
    ASSERT_TRUE(Until([&] { return !MaskShown(); }));
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(),
              Current().levelOptions.totalCustomerAtSameTime);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40]})");
}

}  // namespace
}  // namespace Brimvale::tutorial_test
