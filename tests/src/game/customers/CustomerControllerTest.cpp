// Spawning guests into seats, played through the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/game/customers/CustomerController.h"
#include "tests/src/game/customers/CustomerCafe.h"

namespace Brimvale {
namespace {

using Options = CustomerCafe::Options;

// atOnce limits how many guests are in the café together. It does not change the number of seats,
// which is three in each of these levels.
Options WithSeats(int atOnce, float spawnTime) {
    Options options;
    options.atOnce = atOnce;
    options.spawnTime = spawnTime;
    return options;
}

TEST(CustomerSpawning, NothingComesBeforePlayAndTheTimerWaitsAtTheDefaultInterval) {
    Options options = WithSeats(2, 3.0f);
    options.skipBoard = false;
    CustomerCafe cafe(options);
    // Play() is not used here because it would leave the board and start the level.
    cafe.Step();  // the level exists; it waits on the board
    cafe.Seconds(5.0f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), 0);
    EXPECT_FALSE(cafe.controller().IsSpawning());
    // The limit of 2 from the level options reaches the controller when play starts; until then it
    // reads 0.
    EXPECT_EQ(cafe.controller().TotalCustomerAtTheSameTime(), 0);
    EXPECT_NEAR(cafe.controller().CurrentSpawnTime(), 1.0f, 1.0f / 60.0f)
        << "the timer stops at the 1 s default";

    // Play starts after the camera flight; the timer already stands at 1 of the level's 3 s.
    cafe.Manager().SkipUpgradeSelectedPhase();
    cafe.Seconds(1.1f);
    ASSERT_EQ(cafe.Manager().State(), LevelManager::LevelStates::LevelPlaying);
    EXPECT_EQ(cafe.controller().TotalCustomerAtTheSameTime(), 2);
    // Counted from leaving the board, no guest has come by 2.95 s and one has by 3.15 s. That
    // leaves about 1 s for the camera flight and 2 s for the rest of the timer.
    cafe.Seconds(1.85f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), 0);
    cafe.Seconds(0.2f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), 1) << "the first guest comes 3 - 1 s into play";
}

TEST(CustomerSpawning, SeatsAreLimitedAndAFreedSeatIsFilledAtTheNextStepWhenTheTimerIsDue) {
    CustomerCafe cafe(WithSeats(2, 3.0f));
    cafe.Play();
    cafe.UntilSpawned(2);
    // Long enough for the timer to fall due again, yet short of the 20 s patience, so neither
    // guest gives up its seat meanwhile.
    cafe.Seconds(10.0f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), 2) << "two at once, though a third seat is free";
    EXPECT_EQ(cafe.controller().customersList.size(), 2u);
    EXPECT_TRUE(cafe.Seat(0).isOccupied);
    EXPECT_TRUE(cafe.Seat(1).isOccupied);
    EXPECT_FALSE(cafe.Seat(2).isOccupied);
    EXPECT_GE(cafe.controller().CurrentSpawnTime(), 3.0f) << "the timer waits, due";

    // The first guest is served and starts to leave: the next comes on the next frame.
    Customer& first = cafe.Guest(0);
    cafe.Serve(first, cafe.Recipe("recipes/coffee"), 10.0f);
    ASSERT_EQ(first.GetCustomerState(), CustomerState::LeavingFromCafe);
    // The seat is free as soon as the guest turns to leave, before any frame has passed and long
    // before it reaches the door.
    EXPECT_FALSE(cafe.Seat(0).isOccupied);
    // Because this reference stays, a set currentCustomer does not show that a seat is taken;
    // isOccupied decides that.
    EXPECT_EQ(cafe.Seat(0).currentCustomer.Get(), &first) << "the seat remembers its last guest";
    EXPECT_EQ(cafe.controller().TotalLeavedCustomer(), 1);
    cafe.Step();
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), 3);

    // The freed seat comes first in list order; both guests share its door.
    Customer& third = cafe.Guest(2);
    EXPECT_EQ(cafe.Seat(0).currentCustomer.Get(), &third);
    EXPECT_TRUE(cafe.Seat(0).isOccupied);
    EXPECT_FALSE(cafe.Gone(0)) << "the first guest is still walking out";
    EXPECT_EQ(first.Mover().EndPoint(), cafe.Seat(0).spawnPos->Position());
    // The new guest stands exactly at the door, since it has not moved yet in the frame that made
    // it.
    EXPECT_EQ(third.transform().Position(), cafe.Seat(0).spawnPos->Position());
    // One walk serves both guests: 2 units at 2.4 units per second take about 0.83 s, so within
    // this second one is out and the other seated.
    cafe.Seconds(CustomerCafe::kWalk);
    EXPECT_TRUE(cafe.Gone(0)) << "a guest is destroyed at its door";
    EXPECT_EQ(third.GetCustomerState(), CustomerState::WaitingOrder);
}

TEST(CustomerSpawning, GuestNumberNGetsOrderSetNModCount) {
    Options options = WithSeats(1, 0.5f);
    options.orderSets = {{"recipes/coffee"},
                         {"recipes/pancake"},
                         {"recipes/pancake_honey"},
                         {"recipes/coffee", "recipes/pancake"}};
    options.patience.waitTimeTotal = 0.2f;  // everyone leaves angry at once
    CustomerCafe cafe(options);
    cafe.Play();

    std::vector<std::vector<const RecipesSO*>> given;
    // Six guests against four sets, so the list has to wrap: guest 4 gets set 0 again and guest 5
    // gets set 1. With one guest at a time, each must leave before the next can come.
    for (int n = 0; n < 6; ++n) {
        cafe.UntilSpawned(n + 1);
        std::vector<const RecipesSO*> recipes;
        // The orders are read in the frame the guest arrives, because with so little patience it
        // is soon gone and Guest() would throw.
        for (const CustomerOrderData& data : cafe.Guest(n).orderData)
            recipes.push_back(data.CustomerOrder.recipe);
        given.push_back(recipes);
    }
    const auto set = [&](int i) {
        std::vector<const RecipesSO*> recipes;
        for (const std::string& id : options.orderSets[static_cast<std::size_t>(i)])
            recipes.push_back(cafe.Recipe(id));
        return recipes;
    };
    const std::vector<std::vector<const RecipesSO*>> expected{set(0), set(1), set(2), set(3), set(0), set(1)};
    EXPECT_EQ(given, expected);
}

TEST(CustomerSpawning, ShufflesTheOrderSetsOnceWhenPlayStarts) {
    Options options = WithSeats(1, 3.0f);
    options.shuffle = true;
    options.orderSets = {{"recipes/coffee"},
                         {"recipes/pancake"},
                         {"recipes/pancake_honey"},
                         {"recipes/pancake_strawberry"},
                         {"recipes/pancake_blueberry"},
                         {"recipes/pancake_chocolate"}};
    CustomerCafe cafe(options);
    // A single frame loads the level without starting play, so the list can still be read in its
    // authored order.
    cafe.Step();
    const auto firsts = [&cafe] {
        std::vector<const RecipesSO*> recipes;
        // Each set here holds one recipe, different from the others, so its first recipe is enough
        // to identify it.
        for (const MetaCustomerOrder& set : cafe.controller().metaRecipes)
            recipes.push_back(set.recipes.front());
        return recipes;
    };
    const std::vector<const RecipesSO*> authored = firsts();
    cafe.Seconds(1.2f);
    std::vector<const RecipesSO*> shuffled = firsts();
    EXPECT_NE(shuffled, authored);
    // Sorting by address drops the order from both lists; equal results then mean that no set was
    // lost or doubled by the shuffle.
    std::ranges::sort(shuffled);
    std::vector<const RecipesSO*> sorted = authored;
    std::ranges::sort(sorted);
    EXPECT_EQ(shuffled, sorted) << "the same sets, in another order";
}

TEST(CustomerSpawning, NoGuestComesAfterTheLevelIsWon) {
    CustomerCafe cafe(WithSeats(3, 1.0f));
    cafe.Play();
    cafe.UntilSpawned(1);
    cafe.level().CheatLevelCompleted();
    EXPECT_TRUE(cafe.controller().HasLevelWon());
    // At one guest per second with two places still open, more guests would come in this time if
    // the win did not stop them.
    cafe.Seconds(5.0f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), 1) << "no guest after a win, though the timer ran";
}

TEST(CustomerSpawning, PausesWhileTheLevelTimeIsUpAndResumesWithExtraTime) {
    Options options = WithSeats(3, 1.0f);
    options.levelTime = 2.5f;  // guests at about 1 and 2 s; the third is due once time is up
    // Patient guests stay seated throughout, so the count can change only through the timer and
    // the level's clock.
    options.patience.waitTimeTotal = 60.0f;
    CustomerCafe cafe(options);
    cafe.Play();
    cafe.Seconds(3.0f);
    ASSERT_LE(cafe.level().GetRemainTime(), 0.0f);
    const int before = cafe.controller().TotalSpawnedCustomer();
    // With all three places taken, the pause below would prove nothing, since a full café stops
    // spawning as well.
    ASSERT_LT(before, 3) << "a seat must still be free";
    cafe.Seconds(3.0f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), before);
    cafe.Manager().AddExtraTimeState();
    // The timer is due by now, so one more guest comes soon after play resumes, and it comes into
    // the place checked above.
    cafe.Seconds(1.1f);
    EXPECT_EQ(cafe.controller().TotalSpawnedCustomer(), before + 1);
}

// Only the very first guest of a tutorial level, among the first eight saved levels, never
// loses patience; skipping the board does not make a level a tutorial.
TEST(CustomerSpawning, TutorialGuestIsTheFirstOfAnEarlyTutorialLevel) {
    struct Case {
        int savedLevel;
        bool tutorial;
        bool skipBoard;
        bool firstIsTutorial;
    };
    // Saved level 8 is the last that still gives a tutorial guest and 9 the first that does not.
    // The two rows without the tutorial flag give none, with or without the board.
    for (const Case c : {Case{0, true, true, true}, Case{8, true, false, true}, Case{9, true, true, false},
                         Case{0, false, true, false}, Case{3, false, false, false}}) {
        SCOPED_TRACE("saved level " + std::to_string(c.savedLevel) + (c.tutorial ? ", tutorial" : "") +
                     (c.skipBoard ? ", no board" : ", board"));
        Options options = WithSeats(2, 0.5f);
        options.savedLevel = c.savedLevel;
        options.tutorialLevel = c.tutorial;
        options.skipBoard = c.skipBoard;
        CustomerCafe cafe(options);
        cafe.Play();
        cafe.UntilSpawned(2);
        EXPECT_EQ(cafe.Guest(0).IsTutorialCustomer(), c.firstIsTutorial);
        EXPECT_FALSE(cafe.Guest(1).IsTutorialCustomer());
    }
}

TEST(CustomerSpawning, LeavingFreesTheSeatUnregistersAndAnnounces) {
    CustomerCafe cafe(WithSeats(1, 0.5f));
    int leaving = 0;
    // Adding the bool counts only announcements made with true. The connection is declared after
    // the counter and the café, so it is cut before either of them is destroyed.
    engine::ScopedConnection counting =
        cafe.Manager().OnCustomerLeaving.Add([&](bool value) { leaving += value; });
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    EXPECT_TRUE(cafe.Registered(guest));
    // Called directly, so the seat, the counter's list and the announcement are checked without a
    // meal served or patience running out.
    cafe.controller().RemoveCustomer(guest);
    EXPECT_FALSE(cafe.Registered(guest));
    EXPECT_FALSE(cafe.Seat(0).isOccupied);
    EXPECT_EQ(cafe.Seat(0).currentCustomer.Get(), &guest);
    EXPECT_TRUE(cafe.controller().customersList.empty());
    EXPECT_EQ(cafe.controller().TotalLeavedCustomer(), 1);
    EXPECT_EQ(leaving, 1);
}

TEST(CustomerSpawning, SeatSearchesTakeTheFirstMatchInListOrder) {
    CustomerCafe cafe(WithSeats(3, 100.0f));  // no guest comes by itself
    cafe.Play();
    CustomerController& controller = cafe.controller();
    EXPECT_EQ(controller.GetEmptyCustomerSlot(), &cafe.Seat(0));
    cafe.Seat(0).isOccupied = true;
    cafe.Seat(2).isOccupied = true;
    EXPECT_EQ(controller.GetEmptyCustomerSlot(), &cafe.Seat(1));
    cafe.Seat(1).isOccupied = true;
    EXPECT_EQ(controller.GetEmptyCustomerSlot(), nullptr);

    // Made by hand rather than spawned, so no seat knows this guest until the test writes it into
    // one.
    auto& guest = cafe.world.scene().CreateObject("Guest").AddComponent<Customer>();
    EXPECT_EQ(controller.GetSlotByCustomer(guest), nullptr);
    // The later seat is filled first on purpose: the search must still return seat 1, which shows
    // that list order counts and not the order of assignment.
    cafe.Seat(2).currentCustomer = guest;
    cafe.Seat(1).currentCustomer = guest;
    EXPECT_EQ(controller.GetSlotByCustomer(guest), &cafe.Seat(1));
    // Reset clears the guest as well as the flag, unlike a guest leaving. The search for this
    // guest therefore moves on to seat 2.
    cafe.Seat(1).Reset();
    EXPECT_FALSE(cafe.Seat(1).isOccupied);
    EXPECT_EQ(controller.GetEmptyCustomerSlot(), &cafe.Seat(1));
    EXPECT_EQ(controller.GetSlotByCustomer(guest), &cafe.Seat(2));
}

TEST(CustomerSpawning, ExtraCustomersAreCountedButDoNotChangeSpawning) {
    CustomerCafe cafe;
    cafe.Play();
    CustomerController& controller = cafe.controller();
    controller.IncreaseMaxCustomerCount(3);
    controller.IncreaseMaxCustomerCount(2);
    // The amounts add up in MaxCustomer, 3 + 2 = 5, but not here, where the result is 2. Neither
    // number touches the limit of guests at once.
    EXPECT_EQ(controller.TotalExtraCustomer(), 2);
    EXPECT_EQ(controller.MaxCustomer(), 5);
    EXPECT_EQ(controller.TotalCustomerAtTheSameTime(), 2);
}

TEST(CustomerSpawning, CopiesThePatienceSettingsOfTheLevelManager) {
    Options options;
    options.patience = CustomerWaitTimeOptions{12.0f, {0.0f, 0.5f, 0.6f, 0.7f}};
    CustomerCafe cafe(options);
    cafe.Play();
    // With the default patience scale of 1 the total arrives unchanged; the next test covers a
    // smaller scale.
    EXPECT_FLOAT_EQ(cafe.controller().customerWaitTimeOptions.waitTimeTotal, 12.0f);
    EXPECT_EQ(cafe.controller().customerWaitTimeOptions.tipAmounts, options.patience.tipAmounts);
}

TEST(CustomerSpawning, ALevelOfQuickServiceGivesItsGuestsAShareOfThePatience) {
    Options options;
    options.patience = CustomerWaitTimeOptions{20.0f, {0.0f, 0.5f, 0.6f, 0.7f}};
    options.patienceScale = 0.75f;
    CustomerCafe cafe(options);
    cafe.Play();
    // 20 s times the level's scale of 0.75 gives 15 s.
    EXPECT_FLOAT_EQ(cafe.controller().customerWaitTimeOptions.waitTimeTotal, 15.0f);
    // The scale must touch only the controller's copy. If it were written back to the manager, a
    // further level with the same scale would start from 15 and get 11.25 s.
    EXPECT_FLOAT_EQ(cafe.Manager().customerWaitTimeOptions.waitTimeTotal, 20.0f) << "the game's own stays";
    // The tolerance covers the wait already used up: the guest sits down after about 0.83 s, but
    // WaitingGuest runs a full second.
    EXPECT_NEAR(cafe.WaitingGuest(0).GetRemainTime(), 15.0f, 0.5f) << "just seated";
}

}  // namespace
}  // namespace Brimvale
