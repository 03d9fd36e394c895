// The play tutorials in the real game: what they mask and say, the hand, the clock they
// hold, the tap that ends them and what the save then holds; and the hints of later machines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Screen.h"
#include "src/game/counter/PlateController.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/tutorials/TT_DippingTutorial.h"
#include "src/game/tutorials/TT_FirstCoffeeClick.h"
#include "src/game/tutorials/TT_FirstPancakeClickTutorial.h"
#include "src/game/tutorials/TT_FirstPancakeProductClick.h"
#include "src/game/tutorials/TT_HoneyTutorial.h"
#include "src/game/tutorials/TT_ToppingChoiceTutorial.h"
#include "src/game/tutorials/TT_ToppingTutorial.h"
#include "src/ui/TutorialCensorImage.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using T = TutorialType;
using M = ProductMachineType;

// Plays the lessons in the real scene: a finished product, a waiting guest or the start of play
// brings up the mask, the line and the hand, and a tap on the highlighted object takes them away
// and stores the lesson. Lessons share the level's EnabledTimer flag, and some also lower the
// number of guests at a time to one; both must be restored when the lesson ends. Seen has to run
// before Load or Play, and Orders between Load and ToPlay. The stored list grows in the order of
// completion. The last tests cover machine hints, which neither mask the screen nor stop the
// clock.
struct PlayTutorials : TutorialWorld {
    // A lane that is still cooking fails on IsActive and an unused one on its empty ingredients;
    // the null check covers an index for which the machine has no data.
    bool LaneFinished(int lane) {
        const ProductionData* data = Machine(M::Pancake).GetProductionDataByIndex(lane);
        return data && !data->IsActive && !data->AddedIngredients.empty();
    }
    // The mask's window (its own rectangle) holds the screen point of what it highlights.
    void ExpectWindowOn(const engine::GameObject& target) {
        ASSERT_TRUE(MaskShown());
        // Compared by address, so the mask must follow this very object and not another one at the
        // same place.
        ASSERT_EQ(Mask().Target(), &target.transform());
        const engine::Vector3 point = ScreenPointOf(CentreOf(target));
        EXPECT_TRUE(Mask().RectTransform->GetScreenRect().Contains({point.x, point.y}))
            << "the window misses " << target.Name();
    }
    // The lesson's line shows beside the spotlight, on screen and clear of it, and the hand
    // taps inside the spotlight. Looked at once the text box has scaled in.
    void ExpectLesson(std::string_view line) {
        TutorialTextInfo& box = *Overlay().TutorialTextInfo;
        ASSERT_TRUE(box.gameObject().ActiveInHierarchy()) << "no line beside the spotlight";
        EXPECT_EQ(box.fullText, line);
        // A box that is still growing has a smaller rectangle and could pass as clear of the
        // spotlight. The wait also means that this helper lets game time pass, so a caller takes
        // its clock readings afterwards.
        world.Seconds(TutorialTextInfo::kScaleInTime + 0.05f);
        const engine::Rect text = box.rectTransform->GetScreenRect();
        const engine::Rect spot = Mask().RectTransform->GetScreenRect();
        const float screenHeight = static_cast<float>(world.scene().System<engine::Screen>().Height());
        // Only the vertical gap counts, with half a pixel of tolerance. For a spotlight from y 800
        // to 1000, a line starting at 999.5 or higher passes, and so does one ending at 800.5 or
        // lower; one from 900 to 1100 fails even if it lies to the side.
        EXPECT_TRUE(text.Min().y >= spot.Max().y - 0.5f || text.Max().y <= spot.Min().y + 0.5f)
            << "the line covers the spotlight: " << text.x << "," << text.y << " " << text.width << "x"
            << text.height << " spot " << spot.x << "," << spot.y << " " << spot.width << "x" << spot.height;
        EXPECT_GE(text.Min().y, -0.5f);
        EXPECT_LE(text.Max().y, screenHeight + 0.5f);
        const TutorialImageMoving& hand = *Overlay().TutorialImageMoving;
        ASSERT_TRUE(hand.gameObject().ActiveInHierarchy()) << "no hand";
        EXPECT_TRUE(spot.Contains({hand.SecondPoint().x, hand.SecondPoint().y}))
            << "the hand taps beside the spotlight";
    }
};

// The parameter is the screen's width and height in pixels.
struct CoffeeOnScreen : PlayTutorials, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CoffeeOnScreen, TheFirstCoffeeHoldsTheClockUnderTheMaskUntilItIsTapped) {
    // The size is set before Play, so that the scene is laid out for it from the start.
    world.scene().System<engine::Screen>().SetSize(GetParam().first, GetParam().second);
    Play({"levels/level_01"});
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_FALSE(MaskShown());
    ASSERT_TRUE(Until([&] { return MaskShown(); })) << "no mask at the first coffee";
    EXPECT_FALSE(Current().EnabledTimer);
    ProductMachine& coffee = Machine(M::CoffeeMachine);
    ExpectWindowOn(coffee.slotsList.front().Clicker().gameObject());
    ExpectLesson(TT_FirstCoffeeClick::kText);
    // Read after ExpectLesson, which has already let the box scale in; two more seconds must not
    // change it.
    const float heldAt = Current().GetRemainTime();
    world.Seconds(2.0f);
    EXPECT_FLOAT_EQ(Current().GetRemainTime(), heldAt) << "the clock waits for the player";

    TapFirstSlot(M::CoffeeMachine);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Overlay().TutorialTextInfo->gameObject().ActiveSelf()) << "the line goes with the lesson";
    EXPECT_FALSE(Overlay().TutorialImageMoving->gameObject().ActiveSelf()) << "and so does the hand";
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10]})");
    EXPECT_FALSE(Armed(T::FirstCoffeeClick));
    // Long enough for another coffee to be made: a fresh save is expected to show its first
    // spotlight within 6 s.
    world.Seconds(8.0f);
    EXPECT_FALSE(MaskShown()) << "a completed tutorial never shows again";
}

// The first two sizes have the same 9:16 shape at two scales; the third is a wider 3:4, which
// changes the room around the spotlight. The pair 1080 and 1920 gives the test name 1080x1920.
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

    // Levels count from zero, so 1 is the second level given to Play, the one with the pancake
    // machine. It has to be set before NextLevel moves on.
    SaveLoadManager::SetLevel(1);
    Levels().NextLevel();
    ToPlay();
    ProductMachine& griddle = Machine(M::Pancake);
    ExpectWindowOn(griddle.gameObject());
    ExpectLesson(TT_FirstPancakeClickTutorial::kText);
    EXPECT_FLOAT_EQ(Mask().transform().LocalScale().x, 1.5f);
    EXPECT_FALSE(Current().EnabledTimer);

    // The tap ends only the first pancake lesson. The clock runs again while the pancake cooks,
    // and the second lesson stops it once more when the lane has finished.
    Tap(M::Pancake);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20]})");

    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    // One more frame lets the tutorial notice the finished lane before the mask is looked at.
    world.Step();
    ExpectWindowOn(griddle.slotsList.front().Clicker().gameObject());
    ExpectLesson(TT_FirstPancakeProductClick::kText);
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
    // The tap still completes the lesson after the win, so 10 is stored; only the clock is left
    // alone.
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10]})");
    EXPECT_FALSE(Current().EnabledTimer);
}

TEST_F(PlayTutorials, TheClockRunsAgainOnlyWhenTheLastTutorialHoldingItIsDone) {
    // The fruit tutorial holds the clock from play start; the pancake tutorial then shows too.
    Seen({T::FirstCoffeeClick, T::FirstPancakeProductClick, T::FirstDippingClick});
    // FirstPancakeClick and FirstToppingsClick are missing from the seen list, so two lessons hold
    // the clock at once. Ending one must not release it for the other.
    Play({"levels/level_serving"});
    EXPECT_FALSE(Current().EnabledTimer);
    ExpectWindowOn(Machine(M::Pancake).gameObject());
    Tap(M::Pancake);
    // 20 stands last because the list keeps the order of completion and is not sorted.
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,21,30,20]})");
    EXPECT_FALSE(Current().EnabledTimer) << "the fruit tutorial still waits";
    EXPECT_TRUE(Armed(T::FirstToppingsClick));
}

// The dipping tutorial's choice: the first sauce a pancake in the making may take for a
// waiting guest's order, or nothing.
struct Dip {
    const char* recipe;
    // None means that the recipe takes no sauce, so the tutorial must choose nothing and show no
    // mask.
    ProductMachineType sauce;
    // GoogleTest finds this function through the argument's type and prints the recipe in its
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const Dip& dip, std::ostream* out) { *out << dip.recipe; }
};

struct DippingChoice : PlayTutorials, ::testing::WithParamInterface<Dip> {};

TEST_P(DippingChoice, TheMaskGoesOnTheSauceAGuestWantsAndTheFirstDipThereEndsIt) {
    const auto [recipe, expected] = GetParam();
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstToppingsClick});
    Load({"levels/level_serving"});
    Orders({recipe});
    // Read before ToPlay, because the tutorial lowers the limit to one guest from then on; the end
    // of the test expects this value back.
    const int formerLimit = Current().levelOptions.totalCustomerAtSameTime;
    ToPlay();
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(), 1) << "one guest at a time";
    ASSERT_TRUE(Until([&] { return !Current().plateController->customers.empty(); }));
    world.Seconds(1.0f);
    // A waiting guest is not enough: the lesson also needs a pancake that can take the sauce, and
    // until then the clock keeps running.
    EXPECT_FALSE(MaskShown()) << "no pancake yet that a sauce could go on";
    EXPECT_TRUE(Current().EnabledTimer);

    Tap(M::Pancake);
    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    world.Step();
    // The cast is not checked at run time, so the tutorial registered for this type must derive
    // from TT_ToppingChoiceTutorial, which holds the selected sauce.
    auto& dipping =
        static_cast<TT_ToppingChoiceTutorial&>(Tutorials().GetTutorialByType(T::FirstDippingClick));
    EXPECT_EQ(dipping._selectedType, expected);
    // The plain pancake ends here: with nothing to teach, the tutorial holds no clock and stays
    // armed for a later guest.
    if (expected == M::None) {
        EXPECT_FALSE(MaskShown());
        EXPECT_TRUE(Current().EnabledTimer);
        EXPECT_TRUE(Armed(T::FirstDippingClick));
        return;
    }
    ExpectWindowOn(Machine(expected).gameObject());
    ExpectLesson(TT_DippingTutorial::kText);
    EXPECT_FALSE(Current().EnabledTimer);
    Tap(expected);
    // The mask goes when the sauce has been put on the pancake, which may be some frames after the
    // tap, hence the wait.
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
                             // Cuts off the folder: recipes/pancake_pink becomes pancake_pink.
                             // Test names may not contain a slash.
                             return std::string(dip.param.recipe).substr(std::string("recipes/").size());
                         });

TEST_F(PlayTutorials, ToppingsHoldTheClockFromPlayStartAndMaskTheFruitAfterADip) {
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstDippingClick});
    Load({"levels/level_serving"});
    Orders({"recipes/pancake_pink_blueberry"});
    ToPlay();
    // Unlike the dipping lesson, this one stops the clock before a guest or a pancake is there.
    // The game itself runs on, so guests still arrive and pancakes still cook.
    EXPECT_FALSE(Current().EnabledTimer) << "held from the start";
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(), 1);
    ASSERT_TRUE(Until([&] { return !Current().plateController->customers.empty(); }));
    Tap(M::Pancake);
    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    world.Step();
    // The order wants pink sauce and blueberries, and the fruit comes after the sauce, so a
    // finished but undipped pancake does not bring up the mask.
    EXPECT_FALSE(MaskShown());
    Tap(M::PinkSauce);
    ASSERT_TRUE(Until([&] { return MaskShown(); })) << "the dip done, the fruit is next";
    ExpectWindowOn(Machine(M::BlueBerry).gameObject());
    ExpectLesson(TT_ToppingTutorial::kText);
    Tap(M::BlueBerry);
    ASSERT_TRUE(Until([&] { return !MaskShown(); }));
    EXPECT_TRUE(Current().EnabledTimer);
    // The limit must be back at the level's own number, not left at the single guest of the
    // lesson.
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(),
              Current().levelOptions.totalCustomerAtSameTime);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40]})");
}

TEST_F(PlayTutorials, AFreshSaveSaysTheCoffeeLessonsLineAsItsSpotlightShows) {
    Play({"levels/level_01"});
    // The tighter limit is part of the test: a new player must not wait longer than this for the
    // first lesson.
    ASSERT_TRUE(Until([&] { return MaskShown(); }, 6.0f)) << "no spotlight within 6 s of the start";
    const TutorialTextInfo& box = *Overlay().TutorialTextInfo;
    EXPECT_TRUE(box.gameObject().ActiveInHierarchy()) << "in the frame the spotlight shows";
    EXPECT_EQ(box.fullText, TT_FirstCoffeeClick::kText);
}

TEST_F(PlayTutorials, ACoffeeFinishedAfterTheWinTeachesNothing) {
    // The level runs on behind its panels: a lesson must not mask the screen over them.
    Play({"levels/level_01"});
    // The win comes before the first coffee is ready, so the lesson has not started yet; it must
    // neither show over the panels nor count as learnt.
    Current().CheatLevelCompleted();
    world.Seconds(8.0f);  // the first coffee is made meanwhile
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Overlay().TutorialTextInfo->gameObject().ActiveSelf());
    EXPECT_TRUE(Armed(T::FirstCoffeeClick)) << "still to be learnt in the next level";
}

TEST_F(PlayTutorials, TheFirstHoneyGuestIsTaughtToPourItOnThePancake) {
    // The five earlier lessons are marked as seen, so that the honey lesson is the one that lowers
    // the guest limit and masks the screen.
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstDippingClick,
          T::FirstToppingsClick});
    testing_support::MarkFirstBoardDone();
    Load({"levels/level_05"});
    Orders({"recipes/pancake_honey"});
    ToPlay();
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(), 1) << "one guest at a time";
    ASSERT_TRUE(Until([&] { return !Current().plateController->customers.empty(); }));
    EXPECT_FALSE(MaskShown()) << "no pancake yet for the honey";
    Tap(M::Pancake);
    ASSERT_TRUE(Until([&] { return LaneFinished(0); }));
    world.Step();
    // The finished pancake is what brings up the mask, and it goes on the honey machine, not on
    // the pancake.
    ExpectWindowOn(Machine(M::Honey).gameObject());
    ExpectLesson(TT_HoneyTutorial::kText);
    EXPECT_FALSE(Current().EnabledTimer);
    Tap(M::Honey);
    ASSERT_TRUE(Until([&] { return !MaskShown(); })) << "the honey on the pancake ends it";
    EXPECT_TRUE(Current().EnabledTimer);
    EXPECT_EQ(Current().customerController->TotalCustomerAtTheSameTime(),
              Current().levelOptions.totalCustomerAtSameTime);
    // 110 is FirstHoneyClick, appended once the honey is on the pancake.
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,110]})");
}

// A machine that comes after the lessons: its first level says what it is for, once.
TEST_F(PlayTutorials, ALaterMachinesFirstLevelShowsItsHintOnceWithoutHoldingTheClock) {
    // Every lesson up to the honey is marked as seen, because an unlearnt lesson holds the hints
    // back, as the next test shows.
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstDippingClick,
          T::FirstToppingsClick, T::FirstUpgrade, T::FirstUpgradeMerge, T::FirstHoneyClick});
    testing_support::MarkFirstBoardDone();
    Play({"levels/level_11", "levels/level_12"});
    const TutorialTextInfo& box = *Overlay().TutorialTextInfo;
    ASSERT_TRUE(box.gameObject().ActiveInHierarchy());
    EXPECT_EQ(box.fullText, Tutorials().machineHints.at(0).text);
    EXPECT_FALSE(MaskShown()) << "a hint dims nothing";
    EXPECT_TRUE(Current().EnabledTimer) << "and holds no clock";
    const TutorialImageMoving& hand = *Overlay().TutorialImageMoving;
    ASSERT_TRUE(hand.gameObject().ActiveInHierarchy());
    const engine::Vector3 pink = ScreenPointOf(Machine(M::PinkSauce).transform().Position());
    // The hand's second point is where it taps; it must lie within a pixel of the pink sauce
    // machine.
    EXPECT_NEAR(glm::distance(engine::Vector2(hand.SecondPoint()), engine::Vector2(pink)), 0.0f, 1.0f);
    // 120 is PinkSauceHint. It is stored before any tap, so a player who ignores the hint does not
    // get it again.
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,50,51,110,120]})") << "stored as it shows";

    Tap(M::PinkSauce);
    EXPECT_FALSE(box.gameObject().ActiveSelf()) << "tapping the machine puts the hint away";
    Current().CheatLevelCompleted();
    // Lets the end of the won level play out before the next one is asked for.
    world.Seconds(3.5f);
    Levels().NextLevel();
    ToPlay();
    world.Seconds(1.0f);
    EXPECT_FALSE(box.gameObject().ActiveSelf()) << "the pink sauce again: no hint";
}

TEST_F(PlayTutorials, AHintWaitsWhileALessonIsStillToBeLearnt) {
    Seen({T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick, T::FirstDippingClick,
          T::FirstToppingsClick, T::FirstUpgrade, T::FirstUpgradeMerge});
    testing_support::MarkFirstBoardDone();
    Play({"levels/level_11"});
    world.Seconds(1.0f);
    // The seen list differs from the test before only in lacking FirstHoneyClick, and that is
    // enough to hold the hint back. It stays armed and 120 is not stored, so it can still show
    // later.
    EXPECT_TRUE(Armed(T::PinkSauceHint));
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,50,51]})");
}

}  // namespace
}  // namespace Brimvale::tutorial_test
