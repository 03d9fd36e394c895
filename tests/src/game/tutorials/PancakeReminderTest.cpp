// The pancake reminders in the real game scene: when their arrow shows, where it points,
// and when they are done for good.
#include <gtest/gtest.h>

#include "src/game/orders/ProductionData.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MachineFeedback.h"
#include "src/game/tutorials/PancakeReminder.h"
#include "src/game/tutorials/PancakeReminderMultiAllow.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using T = TutorialType;
using M = ProductMachineType;
using Step = PancakeReminderBase::ActiveTutorialState;
using State = PancakeReminderBase::TutorialState;

// Runs the two pancake reminders in a real level and checks their arrow, their counters and what
// they store, stepping the game to just before and just after each wait. A test sets the lanes
// with PlayWithLanes, announces a taken pancake to start a reminder, then taps to move it on. The
// multi reminder starts only when the single one is already stored and the machine has more than
// one lane. In the stored list 101 is the single reminder and 102 the multi one.
struct Reminders : TutorialWorld {
    // Every scripted tutorial seen (they would hold the clock), plus these.
    void PlayWithLanes(int lanes, std::initializer_list<TutorialType> alsoSeen = {}) {
        // These five are stored as 10, 20, 21, 30 and 40 in this order, which is why the expected
        // lists below begin so; a reminder that is done is appended after them.
        std::vector<TutorialType> seen{T::FirstCoffeeClick, T::FirstPancakeClick, T::FirstPancakeProductClick,
                                       T::FirstDippingClick, T::FirstToppingsClick};
        seen.insert(seen.end(), alsoSeen);
        engine::PlayerPrefs::SetString(TutorialManager::SaveKey, TutorialWrapper{seen}.ToJson());
        Load({"levels/level_02"});
        // The lane count is changed between Load and ToPlay: the machine exists by then, but play
        // has not begun.
        Machine(M::Pancake).currentOption().totalUnlockedSlots = lanes;
        ToPlay();
    }
    // The argument makes the search include inactive objects, which is needed because a finished
    // reminder switches its own object off.
    PancakeReminder& Single() { return *world.scene().FindObjectOfType<PancakeReminder>(true); }
    DynamicTutorial::PancakeReminderMultiAllow& Multi() {
        return *world.scene().FindObjectOfType<DynamicTutorial::PancakeReminderMultiAllow>(true);
    }
    static bool ArrowShown(const PancakeReminderBase& reminder) {
        return reminder.tutorialArrow->ActiveInHierarchy();
    }
    // The first pancake taken from the machine, as tap input announces it.
    void PancakeTaken() { MachineFeedback::ProductOrderClicked(M::Pancake); }
    // The machine tapped, as the hub hears it (the lanes themselves are left alone).
    void GriddleTapped() { MachineFeedback::ProductMachineClick(Machine(M::Pancake)); }
    ProductionData& Lane(int index) { return *Machine(M::Pancake).GetProductionDataByIndex(index); }
    // The arrow stands under the lane it points at.
    void ExpectArrowUnder(const PancakeReminderBase& reminder, int lane) {
        ASSERT_TRUE(ArrowShown(reminder));
        EXPECT_EQ(reminder.ArrowLane(), lane);
        const engine::Vector3 slot =
            ScreenPointOf(Lane(lane).ProductMachineSlot->Clicker().transform().Position());
        const auto* rect = reminder.tutorialArrow->GetComponent<engine::RectTransform>();
        // Only x is compared, since the column is what tells one lane from another; the arrow's
        // height is left open.
        EXPECT_NEAR(rect->ScreenPosition().x, slot.x, 0.5f);
    }
};

TEST_F(Reminders,
       TheSingleReminderLooksThreeSecondsAfterTheFirstPancakeAndIsDoneAtTheTapAfterItsSecondShowing) {
    PlayWithLanes(3);
    PancakeReminder& reminder = Single();
    world.Seconds(5.0f);
    EXPECT_EQ(reminder._tutorialState, State::Idle) << "nothing before a pancake is taken";
    EXPECT_FALSE(ArrowShown(reminder));

    PancakeTaken();
    EXPECT_EQ(reminder._tutorialState, State::Working);
    world.Seconds(2.9f);
    EXPECT_FALSE(ArrowShown(reminder));
    // 2.9 s and 0.2 s make 3.1 s since the pancake was taken, just past the three-second wait.
    world.Seconds(0.2f);
    ExpectArrowUnder(reminder, 0);
    EXPECT_EQ(reminder._showedAmount, 1);

    Tap(M::CoffeeMachine);
    EXPECT_TRUE(ArrowShown(reminder)) << "another machine's tap changes nothing";

    Tap(M::Pancake);  // lane 0 starts; lane 1 is idle
    EXPECT_TRUE(Lane(0).IsActive);
    // The second showing needs no new three-second wait: two steps after the tap the arrow is
    // back, now under lane 1 because lane 0 is cooking.
    world.Step(2);
    ExpectArrowUnder(reminder, 1);
    EXPECT_EQ(reminder._showedAmount, 2);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40]})");

    // The second showing alone stores nothing; this tap after it appends 101 and switches the
    // reminder off.
    Tap(M::Pancake);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,101]})");
    EXPECT_EQ(reminder._tutorialState, State::Disabled);
    EXPECT_FALSE(reminder.gameObject().ActiveSelf());
}

TEST_F(Reminders, WhileEveryLaneCooksOrHoldsAPancakeTheArrowNeverShows) {
    PlayWithLanes(1);
    Tap(M::Pancake);
    PancakeTaken();
    PancakeReminder& reminder = Single();
    for (int look = 0; look < 3; ++look) {
        // A little longer than the wait, so that a look falls within each round; a wait time back
        // near 3 then shows that the look took place and the countdown began again.
        world.Seconds(3.05f);
        EXPECT_FALSE(ArrowShown(reminder));
        EXPECT_EQ(reminder._activeTutorialState, Step::Waiting);
        EXPECT_NEAR(reminder._waitTime, 3.0f, 0.1f) << "looked again, found nothing, waits another 3 s";
    }
    EXPECT_FALSE(Lane(0).AddedIngredients.empty()) << "the pancake waits in its lane";
}

TEST_F(Reminders, WinningWhileAReminderWorksStoresItEvenIfItsArrowNeverShowed) {
    PlayWithLanes(1);
    PancakeTaken();
    ASSERT_EQ(Single()._tutorialState, State::Working);
    // No time passes between the pancake and the win, so the arrow had no chance to show. A
    // working reminder is stored by the win all the same, while the idle multi reminder leaves no
    // 102.
    Current().CheatLevelCompleted();
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,101]})");
    EXPECT_FALSE(Single().gameObject().ActiveSelf());
    EXPECT_EQ(Multi()._tutorialState, State::Idle) << "the multi reminder had not started";
}

TEST_F(Reminders, TheMultiReminderWaitsForTheSingleOneAndLooksASecondAfterEachTapUntilItsFourthShowing) {
    PlayWithLanes(3, {T::DynamicPancakeReminderSingle});
    world.Step();
    EXPECT_FALSE(Single().gameObject().ActiveSelf()) << "done before: off from the start";
    DynamicTutorial::PancakeReminderMultiAllow& multi = Multi();
    PancakeTaken();
    ASSERT_EQ(multi._tutorialState, State::Working);
    // The first look comes about three seconds after the pancake, as with the single reminder; the
    // later ones come one second after a tap, hidden at 0.9 s and shown at 1.1 s.
    world.Seconds(3.1f);
    for (int showing = 1; showing <= 4; ++showing) {
        ExpectArrowUnder(multi, 0);
        EXPECT_EQ(multi._showedAmount, showing);
        // Only the event is sent, so no lane starts to cook and the arrow comes back under lane 0
        // at every showing.
        GriddleTapped();
        EXPECT_FALSE(ArrowShown(multi));
        // The fourth tap ends the reminder, so there is no further showing to wait for.
        if (showing == 4) break;
        world.Seconds(0.9f);
        EXPECT_FALSE(ArrowShown(multi));
        world.Seconds(0.2f);
    }
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,101,102]})");
    EXPECT_FALSE(multi.gameObject().ActiveSelf());
}

TEST_F(Reminders, TheMultiReminderSwitchesOffUnstoredBeforeTheSingleOneIsDone) {
    PlayWithLanes(3);
    PancakeTaken();
    // The taken pancake makes the multi reminder give up for this run without storing 102, so it
    // can still start in a later one.
    EXPECT_FALSE(Multi().gameObject().ActiveSelf()) << "the single reminder is not done yet";
    EXPECT_EQ(Single()._tutorialState, State::Working);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40]})");
}

TEST_F(Reminders, AOneLaneMachineNeverStartsTheMultiReminder) {
    PlayWithLanes(1, {T::DynamicPancakeReminderSingle});
    PancakeTaken();
    // The single reminder is already stored here, so the lane count alone keeps the multi one from
    // starting.
    EXPECT_FALSE(Multi().gameObject().ActiveSelf());
    EXPECT_NE(Multi()._tutorialState, State::Working);
    EXPECT_EQ(Stored(), R"({"CompletedTutorials":[10,20,21,30,40,101]})")
        << "nothing stored: it tries again next run";
}

}  // namespace
}  // namespace Brimvale::tutorial_test
