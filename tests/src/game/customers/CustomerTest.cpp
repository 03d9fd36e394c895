// One guest's life: walking in, waiting with patience, being served, tipping and leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "src/game/customers/CS_WaitingOrder.h"
#include "src/game/customers/Customer.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/waiters/Waiter.h"
#include "tests/src/game/customers/CustomerCafe.h"

namespace Brimvale {
namespace {

using Options = CustomerCafe::Options;

// The guest is filled by hand and never set up by a controller, so this covers the bare order data
// alone. The recipes are declared before the scene and so outlive the guest that points at them.
TEST(CustomerOrders, StartWithEveryFlagClearAndReportReservations) {
    RecipesSO coffee, pancake;
    engine::Scene scene;
    auto& guest = scene.CreateObject("Guest").AddComponent<Customer>();
    guest.orderData.emplace_back(&coffee);
    guest.orderData.emplace_back(&pancake);
    for (const CustomerOrderData& data : guest.orderData) {
        EXPECT_FALSE(data.CustomerOrder.IsComplete());
        EXPECT_FALSE(data.CustomerOrder.onTheWay);
        EXPECT_FALSE(data.CustomerOrder.isReservePancakeMachine);
    }
    EXPECT_EQ(guest.orderData[1].CustomerOrder.recipe, &pancake);
    EXPECT_FALSE(guest.AnyOrderHasReserved());
    // Reserving only the second order is enough, so the query has to look past the first entry.
    guest.orderData[1].CustomerOrder.isReservePancakeMachine = true;
    EXPECT_TRUE(guest.AnyOrderHasReserved());
    guest.orderData[1].CustomerOrder.completed = true;
    EXPECT_TRUE(guest.orderData[1].CustomerOrder.IsComplete());

    guest.UpdateCustomerWaitTime(7.5f);
    EXPECT_FLOAT_EQ(guest.GetRemainTime(), 7.5f);
}

// A state that writes down what its guest does with it.
struct StateLog {
    std::vector<std::string> lines;
};
// Copying a probe copies its log pointer, so the copies a guest makes write into the same log as
// the original. That is how one list can show the order of calls across all four states.
class ProbeState : public CustomerStateAsset<ProbeState> {
public:
    ProbeState(std::string stateName, StateLog& stateLog) : name(std::move(stateName)), log(&stateLog) {}
    // The parameter type is qualified because the inherited member Customer hides the class name
    // here. The assignment matters: the test later reads this member to see that each copy knows
    // its guest.
    void SetCustomer(Brimvale::Customer& customer) override {
        Customer = customer;
        log->lines.push_back("enter " + name);
    }
    void TickUpdate() override { log->lines.push_back("tick " + name); }
    void DoAction() override { log->lines.push_back("action " + name); }
    // Leaves no line, so the expected log holds only enters, ticks and actions.
    void Exit() override {}
    std::string name;
    StateLog* log;
};

// Setup enters walk at index 0. The four skips go to 1, 2 and 3 and then back to 1, not 0, so wait
// is entered a second time while walk is entered once. The frame and the delivery after that both
// reach wait, the state current by then.
TEST(CustomerStates, EachGuestRunsItsOwnCopiesAndTheCycleSkipsTheWalkIn) {
    StateLog log;
    ProbeState walk("walk", log), wait("wait", log), eat("eat", log), leave("leave", log);
    engine::Scene scene;
    auto& controller = scene.CreateObject("Customers").AddComponent<CustomerController>();
    auto& guest = scene.CreateObject("Guest").AddComponent<Customer>();
    guest.states = {&walk, &wait, &eat, &leave};
    guest.SetCustomer(controller, {});
    ASSERT_EQ(guest.CurrentStates().size(), 4u);
    EXPECT_EQ(guest.CurrentState(), guest.CurrentStates()[0].get());
    EXPECT_EQ(guest.StateIndex(), 0);
    for (int i = 0; i < 4; ++i) guest.SkipNextState();
    // Each copy must differ from its asset by address and point at this guest, while the asset's
    // own Customer stays empty. A guest written into a shared asset would be seen by every other
    // guest using it.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NE(guest.CurrentStates()[i].get(), guest.states[i]) << "a copy, not the shared asset";
        EXPECT_EQ(guest.CurrentStates()[i]->Customer.Get(), &guest);
        EXPECT_FALSE(guest.states[i]->Customer) << "the asset never learns its guests";
    }
    scene.Step(1.0f / 60.0f);
    RecipesSO dish;
    guest.OrderGiven(&dish, 0.0f);  // nothing open to remove, no price: only the state hears of it
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter walk", "enter wait", "enter eat", "enter leave",
                                                   "enter wait", "tick wait", "action wait"}));
    EXPECT_EQ(guest.StateIndex(), 1);
    EXPECT_EQ(guest.CustomerController().gameObject().Name(), "Customers");
}

TEST(Customers, WalkInTakeTheSeatAndStartWaiting) {
    Options options;
    options.orderSets = {{"recipes/coffee", "recipes/pancake"}};
    CustomerCafe cafe(options);
    int came = 0;
    // The lambda holds a reference to came, and the connection is declared after it, so the
    // connection is destroyed first when the test ends.
    engine::ScopedConnection counting = TutorialManager::Instance()->OnCustomerCame.Add([&] { ++came; });
    cafe.Play();
    cafe.UntilSpawned(1);
    Customer& guest = cafe.Guest(0);
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::WalkToCafe);
    EXPECT_TRUE(guest.Animator->IsPlaying(Customer::WALK_ANIM_NAME)) << guest.Animator->CurrentState();
    int shown = 0;
    // ActiveSelf adds 0 or 1 per variant, so a sum of 1 rules out both an invisible guest and two
    // overlapping ones.
    for (const engine::Ref<engine::GameObject>& variant : guest.customerTypes) shown += variant->ActiveSelf();
    EXPECT_EQ(shown, 1) << "exactly one visual variant";
    EXPECT_FALSE(cafe.Registered(guest)) << "walking in, it waits for nothing yet";

    cafe.Seconds(CustomerCafe::kWalk);
    CustomerSlot& seat = cafe.Seat(0);
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::WaitingOrder);
    EXPECT_LT(glm::distance(guest.transform().Position(), seat.customerPos->Position()), 0.06f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.9999 allows a turn of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(guest.transform().Rotation(), seat.customerPos->Rotation())), 0.9999f);
    EXPECT_TRUE(guest.Animator->IsPlaying(Customer::IDLE_ANIM_NAME));
    // Registration marks a guest that can be served. It was false during the walk and turns true
    // with the change to WaitingOrder, together with the one OnCustomerCame call.
    EXPECT_TRUE(cafe.Registered(guest));
    EXPECT_EQ(came, 1);
    CustomerWishList& bubble = guest.CustomerWishList();
    EXPECT_TRUE(bubble.gameObject().ActiveSelf());
    EXPECT_EQ(bubble.WishesList().size(), 2u);
    EXPECT_FLOAT_EQ(guest.TotalWaitTime(), 20.0f);
    for (const auto& heart : bubble.heartsFillBar) EXPECT_FLOAT_EQ(heart->FillAmount(), 1.0f);
}

TEST(Customers, PatienceRunsDownIntoTheHearts) {
    CustomerCafe cafe;
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    // Read after the guest has begun waiting, since some patience may be gone by then. The 0.05 s
    // tolerance absorbs the rounding of seconds to whole frames.
    const float before = guest.GetRemainTime();
    cafe.Seconds(10.0f);
    EXPECT_NEAR(guest.GetRemainTime(), before - 10.0f, 0.05f);
    // Half the patience is left: the middle heart's band, (0.5 - 0.33) * 4.
    const float fill = guest.GetRemainTime() / guest.TotalWaitTime();
    // The expected value comes from the real remaining time rather than from a flat 0.5. At
    // exactly half it would be (0.5 - 0.33) * 4 = 0.68, and a few frames more or less shift it
    // slightly.
    EXPECT_NEAR(guest.CustomerWishList().heartsFillBar[1]->FillAmount(), (fill - 0.33f) * 4.0f, 1e-4f);
    // The first heart was last written just above 0.66, when its band ended.
    EXPECT_NEAR(guest.CustomerWishList().heartsFillBar[0]->FillAmount(), 0.0f, 0.01f);
    // The last heart's band has not been reached at half patience, so it keeps its full value.
    EXPECT_FLOAT_EQ(guest.CustomerWishList().heartsFillBar[2]->FillAmount(), 1.0f);
}

TEST(Customers, OutOfPatienceLeavesAngryAndPaysNothing) {
    Options options;
    options.atOnce = 1;
    options.patience.waitTimeTotal = 2.0f;
    options.orderSets = {{"recipes/coffee", "recipes/pancake"}};
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    cafe.controller().SetTotalCustomerAtTheSameTime(0);  // nobody takes the seat after it
    // Stops 0.1 s short of empty to show that the guest does not leave early; the next 0.2 s carry
    // it past zero.
    cafe.Seconds(guest.GetRemainTime() - 0.1f);
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::WaitingOrder);
    cafe.Seconds(0.2f);
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::LeavingFromCafe);
    EXPECT_TRUE(guest.IsAngry());
    EXPECT_EQ(guest.orderData.size(), 2u) << "its orders stay unserved";
    // Once it leaves, the guest is unregistered and its seat is freed at once, before it has
    // walked out. The seat count set to 0 above keeps that seat empty for the check.
    EXPECT_FALSE(cafe.Registered(guest));
    EXPECT_FALSE(cafe.Seat(0).isOccupied);
    CustomerWishList& bubble = guest.CustomerWishList();
    // An angry guest keeps its bubble on the way out, with the face in place of icons and hearts.
    // A guest served in full has the whole bubble hidden instead.
    EXPECT_TRUE(bubble.gameObject().ActiveSelf());
    EXPECT_TRUE(bubble.angryEmoji->ActiveSelf());
    EXPECT_FALSE(bubble.holder->gameObject().ActiveSelf());
    EXPECT_FALSE(bubble.hearthsHolder->gameObject().ActiveSelf());
    EXPECT_TRUE(guest.Animator->IsPlaying(Customer::WALK_ANIM_NAME));
    EXPECT_EQ(guest.Mover().EndPoint(), cafe.Seat(0).spawnPos->Position());

    cafe.Seconds(CustomerCafe::kWalk);
    // The guest is removed only after the walk to its spawn point, which is why this is checked a
    // full walk later.
    EXPECT_TRUE(cafe.Gone(0));
    EXPECT_FLOAT_EQ(cafe.level().EarnedGold(), 0.0f);
    EXPECT_TRUE(cafe.Coins().empty());
}

// Out of patience, a guest stays while a waiter brings its plate or a pancake is being
// made for it; the meter hovers just above empty until the hold ends.
TEST(Customers, AHeldGuestKeepsWaitingPastItsPatience) {
    // Each pass builds its own cafe and uses one of the two holds alone, so either must be enough
    // to keep the guest.
    for (const bool byWaiter : {true, false}) {
        SCOPED_TRACE(byWaiter ? "a serving waiter" : "a pancake reservation");
        Options options;
        options.patience.waitTimeTotal = 1.0f;
        CustomerCafe cafe(options);
        cafe.Play();
        Customer& guest = cafe.WaitingGuest(0);
        Waiter& waiter =
            cafe.world.scene().CreateObject("Waiter", &cafe.level().transform()).AddComponent<Waiter>();
        if (byWaiter)
            guest.AddRemoveWaiterToList(waiter, true);
        else
            guest.orderData.front().CustomerOrder.isReservePancakeMachine = true;

        // Four seconds against one of patience: without the hold the guest would have left three
        // seconds ago. The remaining time may sit slightly to either side of zero, so its distance
        // from zero is compared with one hold step.
        cafe.Seconds(4.0f);
        EXPECT_EQ(guest.GetCustomerState(), CustomerState::WaitingOrder);
        EXPECT_FALSE(guest.IsAngry());
        EXPECT_LT(std::abs(guest.GetRemainTime()), CS_WaitingOrder::kHoldStep + 1e-4f);

        if (byWaiter)
            guest.AddRemoveWaiterToList(waiter, false);
        else
            guest.orderData.front().CustomerOrder.isReservePancakeMachine = false;
        // The hold leaves at most about one step of patience, so a short wait is enough for the
        // guest to give up once the hold is gone.
        cafe.Seconds(0.2f);
        EXPECT_EQ(guest.GetCustomerState(), CustomerState::LeavingFromCafe);
        EXPECT_TRUE(guest.IsAngry());
    }
}

// The list keeps duplicates on purpose of the count: adding the first waiter twice gives two
// entries, and one removal takes out just one of them. A guest would otherwise lose its hold while
// a second plate from the same waiter is still coming.
TEST(Customers, ServingWaitersAreCountedOnePerAssignment) {
    CustomerCafe cafe;
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    engine::GameObject& staff = cafe.world.scene().CreateObject("Staff", &cafe.level().transform());
    Waiter& first = cafe.world.scene().CreateObject("W0", &staff.transform()).AddComponent<Waiter>();
    Waiter& second = cafe.world.scene().CreateObject("W1", &staff.transform()).AddComponent<Waiter>();
    guest.AddRemoveWaiterToList(first, true);
    guest.AddRemoveWaiterToList(first, true);
    guest.AddRemoveWaiterToList(second, false);  // not serving: nothing to take out
    EXPECT_EQ(guest.currentServingWaiters.size(), 2u);
    guest.AddRemoveWaiterToList(first, false);
    ASSERT_EQ(guest.currentServingWaiters.size(), 1u);
    EXPECT_EQ(guest.currentServingWaiters.front().Get(), &first);
}

TEST(Customers, AGuestHeldPastItsPatienceIsServedWithoutATip) {
    Options options;
    options.patience.waitTimeTotal = 1.0f;
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    Waiter& waiter =
        cafe.world.scene().CreateObject("Waiter", &cafe.level().transform()).AddComponent<Waiter>();
    guest.AddRemoveWaiterToList(waiter, true);
    // Two seconds run past the one second of patience, so the tip ratio has dropped to 0 while the
    // waiter keeps the guest in its seat.
    cafe.Seconds(2.0f);
    cafe.Serve(guest, cafe.Recipe("recipes/coffee"), 10.0f);
    EXPECT_FLOAT_EQ(guest.TipRatio(), 0.0f);
    cafe.Seconds(0.5f);
    EXPECT_TRUE(cafe.Coins().empty());
    // The price is still paid in full: 10 gold and one floating text, with no coin. Being held
    // costs the guest's tip, not the payment.
    EXPECT_FLOAT_EQ(cafe.level().EarnedGold(), 10.0f);
    EXPECT_EQ(cafe.FloatingTexts(), std::vector<std::string>{"<sprite=0>10"});
}

// Patience 20 s and tip shares [0, 0.1, 0.2, 0.3]: a plate worth 10 tips by how much
// patience is left when it arrives.
TEST(Customers, TipsGoByTheBandOfPatienceLeft) {
    struct Case {
        float left;
        float ratio;
        float coin;  // 0: no coin
    };
    for (const Case c : {Case{16.0f, 0.3f, 3.0f}, Case{11.0f, 0.2f, 2.0f}, Case{6.0f, 0.1f, 1.0f},
                         Case{5.0f, 0.0f, 0.0f}, Case{20.0f, 0.3f, 3.0f}, Case{0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE("left " + std::to_string(c.left));
        CustomerCafe cafe;
        cafe.Play();
        Customer& guest = cafe.WaitingGuest(0);
        guest.UpdateCustomerWaitTime(c.left);
        // GetTipRatio works from the patience left at this moment. TipRatio, read after the
        // delivery, must report the same share.
        EXPECT_FLOAT_EQ(guest.GetTipRatio(), c.ratio);
        cafe.Serve(guest, cafe.Recipe("recipes/coffee"), 10.0f);
        EXPECT_FLOAT_EQ(guest.TipRatio(), c.ratio);
        const std::vector<CoinTip*> flying = cafe.Coins();
        // No frame has been stepped since the delivery, so the coin has to be created within it.
        ASSERT_EQ(flying.size(), c.coin > 0.0f ? 1u : 0u);
        // A case without a tip has no coin to follow, and front() on an empty vector is undefined.
        if (flying.empty()) continue;
        CoinTip& coin = *flying.front();
        EXPECT_EQ(coin.transform().Parent(), &cafe.controller().transform())
            << "the coin belongs to the controller";
        EXPECT_FALSE(coin.IsCountDownActive()) << "its amount comes on landing";
        // Long enough for the coin to land. Only then does it carry its amount, start its
        // countdown and rest at the seat's tip position.
        cafe.Seconds(0.3f);
        EXPECT_TRUE(coin.IsCountDownActive());
        EXPECT_FLOAT_EQ(coin.TipAmount(), c.coin);
        EXPECT_LT(glm::distance(coin.transform().Position(), cafe.Seat(0).tipPos->Position()), 1e-3f);
    }
}

// The second plate pays 10 * 1.5 = 15, which makes 25 in all. Its tip is 0.3 * 10 = 3; taken from
// the paid price it would be 4.5.
TEST(Customers, PaymentShowsThePriceTimesTheComboAndTheTipUsesTheBasePrice) {
    Options options;
    options.atOnce = 2;
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& first = cafe.WaitingGuest(0);
    Customer& second = cafe.WaitingGuest(1);
    const RecipesSO* coffee = cafe.Recipe("recipes/coffee");

    // Both plates are served with no frame between them, so the second falls inside the combo
    // time.
    cafe.Serve(first, coffee, 10.0f);
    cafe.Serve(second, coffee, 10.0f);  // within the combo time: step 1, × 1.5
    EXPECT_FLOAT_EQ(cafe.level().EarnedGold(), 25.0f);
    EXPECT_EQ(cafe.FloatingTexts(), (std::vector<std::string>{"<sprite=0>10", "<sprite=0>15"}));
    EXPECT_FLOAT_EQ(second.TipAmount(), 3.0f) << "0.3 of the base price, not of the paid one";
    cafe.Seconds(0.3f);
    ASSERT_EQ(cafe.Coins().size(), 2u);
    // Checked on the landed coins too, so the amount handed over in flight must match the one the
    // guest reports.
    for (CoinTip* coin : cafe.Coins()) EXPECT_FLOAT_EQ(coin->TipAmount(), 3.0f);
}

TEST(Customers, EachDeliveryRestartsPatienceAndTheLastOneSendsTheGuestHomeContent) {
    Options options;
    // Coffee appears twice so that a delivery which removed orders by recipe alone, taking both,
    // would show.
    options.orderSets = {{"recipes/coffee", "recipes/pancake", "recipes/coffee"}};
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    const RecipesSO* coffee = cafe.Recipe("recipes/coffee");
    cafe.Seconds(8.0f);
    // About 12 of 20 s are left here. Without this check the refill below could pass on a guest
    // that had never lost patience.
    ASSERT_LT(guest.GetRemainTime(), 13.0f);

    cafe.Serve(guest, coffee, 5.0f);
    EXPECT_FLOAT_EQ(guest.GetRemainTime(), 20.0f) << "full patience again";
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::WaitingOrder);
    // Two orders must be left and the first must now be the pancake: the first coffee went, and
    // the others kept their order.
    ASSERT_EQ(guest.orderData.size(), 2u);
    EXPECT_EQ(guest.orderData[0].CustomerOrder.recipe, cafe.Recipe("recipes/pancake"));
    EXPECT_EQ(guest.orderData[1].CustomerOrder.recipe, coffee) << "only the order on its way is removed";
    // One frame passes before the icons are read, so the removed one has gone from the bubble as
    // well as from the orders.
    cafe.Step();
    const std::vector<engine::Ref<CustomerWishSingle>>& icons = guest.CustomerWishList().WishesList();
    ASSERT_EQ(icons.size(), 2u) << "one icon of the two coffees went";
    EXPECT_EQ(icons[0]->recipe, cafe.Recipe("recipes/pancake"));

    cafe.Serve(guest, cafe.Recipe("recipes/pancake"), 5.0f);
    // Empties the order list, and that sends the guest away within the call: the state is read
    // with no frame in between.
    cafe.Serve(guest, coffee, 5.0f);
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::LeavingFromCafe);
    EXPECT_FALSE(guest.IsAngry());
    EXPECT_FALSE(guest.CustomerWishList().gameObject().ActiveSelf()) << "a content guest's bubble is hidden";
}

TEST(Customers, APlateNotOnItsWayRemovesNoOrderButStillCounts) {
    CustomerCafe cafe;
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    // Uses up about 5 s so that the return to a full 20 s is visible.
    cafe.Seconds(5.0f);
    // The guest ordered something else, so no order matches and its one order stays. The state
    // still restarts patience, and the price of 0 keeps any gold text from showing.
    guest.OrderGiven(cafe.Recipe("recipes/pancake"), 0.0f);  // nothing ordered this
    EXPECT_EQ(guest.orderData.size(), 1u);
    EXPECT_FLOAT_EQ(guest.GetRemainTime(), 20.0f) << "the state still hears of the delivery";
    EXPECT_TRUE(cafe.FloatingTexts().empty()) << "a plate worth nothing shows no gold";
}

// The delivered order held no reservation: the reservation of a pancake meant for the
// same dish is released, so that pancake can go to whoever needs it now.
TEST(Customers, ADeliveryWithoutAReservationReleasesTheOneHeldForTheDish) {
    // Both guests want the same dish and the first holds a reservation. If the served order had
    // none, the waiting guest's flag goes from true to false; if it had its own, the waiting flag
    // stays true. The expected flag is thus equal to the loop variable.
    for (const bool deliveredWasReserved : {false, true}) {
        SCOPED_TRACE(deliveredWasReserved ? "the delivered order was reserved" : "it was not");
        Options options;
        options.orderSets = {{"recipes/pancake_honey"}};
        CustomerCafe cafe(options);
        cafe.Play();
        Customer& waiting = cafe.WaitingGuest(0);
        Customer& served = cafe.WaitingGuest(1);
        const RecipesSO* honey = cafe.Recipe("recipes/pancake_honey");
        waiting.orderData.front().CustomerOrder.isReservePancakeMachine = true;
        served.orderData.front().CustomerOrder.isReservePancakeMachine = deliveredWasReserved;
        cafe.Serve(served, honey, 12.0f);
        EXPECT_EQ(waiting.orderData.front().CustomerOrder.isReservePancakeMachine, deliveredWasReserved);
    }
}

TEST(Customers, ATutorialGuestNeverLosesPatience) {
    Options options;
    options.savedLevel = 0;
    options.tutorialLevel = true;
    options.patience.waitTimeTotal = 3.0f;
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& guest = cafe.WaitingGuest(0);
    ASSERT_TRUE(guest.IsTutorialCustomer());
    // Ten times the guest's 3 s of patience. The remaining time must still be exactly 3, so the
    // meter does not run at all, rather than running down and being held.
    cafe.Seconds(30.0f);
    EXPECT_EQ(guest.GetCustomerState(), CustomerState::WaitingOrder);
    EXPECT_FLOAT_EQ(guest.GetRemainTime(), 3.0f);
    EXPECT_FALSE(guest.IsAngry());
}

// A win sends home every guest not yet leaving — waiting, being served or still walking
// in, who turns back at once — and leaves those already on their way out alone.
TEST(Customers, WinningTheLevelSendsEveryoneHome) {
    Options options;
    options.spawnTime = 0.5f;
    options.atOnce = 2;
    CustomerCafe cafe(options);
    cafe.Play();
    Customer& leaving = cafe.WaitingGuest(0);
    Customer& served = cafe.WaitingGuest(1);
    // A real waiter, never started: a win freezes it like any other.
    Waiter& waiter =
        *cafe.world.scene()
             .Instantiate(*cafe.world.content().Template("waiters/waiter"), &cafe.level().transform())
             .GetComponent<Waiter>();
    served.AddRemoveWaiterToList(waiter, true);
    cafe.Serve(leaving, cafe.Recipe("recipes/coffee"), 10.0f);
    cafe.UntilSpawned(3);
    Customer& walking = cafe.Guest(2);
    // Far enough in to have left the door but not to have arrived; the assertion below stops the
    // test if the walk has already ended.
    cafe.Seconds(0.3f);
    ASSERT_EQ(walking.GetCustomerState(), CustomerState::WalkToCafe);
    // Copied by value, so it stays at this point while the guest moves on.
    const engine::Vector3 halfway = walking.transform().Position();
    ASSERT_EQ(leaving.GetCustomerState(), CustomerState::LeavingFromCafe);
    // Taken after the first guest began to leave, so the win may add only two: the served guest
    // and the walking one.
    const int leftBefore = cafe.controller().TotalLeavedCustomer();

    cafe.level().CheatLevelCompleted();
    for (Customer* guest : {&leaving, &served, &walking})
        EXPECT_EQ(guest->GetCustomerState(), CustomerState::LeavingFromCafe);
    EXPECT_EQ(cafe.controller().TotalLeavedCustomer(), leftBefore + 2)
        << "the one already leaving is not sent twice";
    EXPECT_TRUE(cafe.controller().customersList.empty());
    EXPECT_EQ(walking.Mover().EndPoint(), cafe.Seat(0).spawnPos->Position());
    const engine::Vector3 door = cafe.Seat(0).spawnPos->Position();
    // Two frames show the direction: the walking guest must already be nearer the door than when
    // the level was won. The check on its end point alone would pass for a guest that stood still.
    cafe.Step(2);
    EXPECT_LT(glm::distance(walking.transform().Position(), door), glm::distance(halfway, door))
        << "it turns back";
    // Covers the longest way out, so all three guests must be gone, the one that left before the
    // win included.
    cafe.Seconds(3.0f);
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(cafe.Gone(n)) << "guest " << n;
}

}  // namespace
}  // namespace Brimvale
