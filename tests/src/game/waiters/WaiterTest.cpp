// Waiters played through the real game: a small level with two counter plates, two seats
// and the game's own waiter and guest templates. Guests are seated as the customer
// controller seats them; plates are filled as landed products fill them (ingredients,
// product objects, the slot's price) and the counter's matching pass is run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/game/movement/Mover.h"
#include "src/game/waiters/WS_ComingToPlates.h"
#include "src/game/waiters/WS_GoingForCustomer.h"
#include "src/game/waiters/WS_Idle.h"
#include "src/game/waiters/WS_TakingReadyPlates.h"
#include "src/game/waiters/WS_WinLevel.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterController.h"
#include "src/game/waiters/WaiterPriceText.h"
#include "tests/common/GameWorld.h"

namespace Brimvale {
namespace {

// Has to equal the "template" value inside kLevel, since Play looks the level up by this id.
constexpr const char* kLevelId = "tests/waiter_level";
// The gold target of 1000 lies far above the largest payment in these tests, 12.6 times 1.5 =
// 18.9, so a delivery wins only where a test lowers the target. The positions of the spawn, slot
// and order points are repeated as numbers in the tests, so moving one here means changing it
// there as well.
constexpr const char* kLevel = R"({"template": "tests/waiter_level", "objects": [
  {"name": "Level", "components": {
    "Level": {"plateController": "Counter", "powerUpController": "Board", "waiterController": "Waiters",
              "productMachinesController": "Machines", "customerController": "Customers",
              "levelOptions": {"levelTime": 600, "totalCustomerAtSameTime": 1, "goldTarget": 1000,
                               "customerSpawnTime": 1000, "skipUpgradePart": true, "levelCompletedGold": 0}},
    "LevelComboMechanic": {"comboTime": 8, "comboMultipliers": [1, 1.2, 1.5, 2]}}},
  {"name": "Counter", "components": {"PlateController": {"treskSlot": [
    {"plate": {"boundedMachine": "CoffeeMachine"}, "slotPos": "Counter/Slot0"},
    {"plate": {"boundedMachine": "CoffeeMachine"}, "slotPos": "Counter/Slot1"}]}}},
  {"name": "Slot0", "parent": "Counter", "position": [-1, 1.2, -2.5]},
  {"name": "Slot1", "parent": "Counter", "position": [1, 1.2, -2.5]},
  {"name": "Board", "components": {"PowerUpController": {}}},
  {"name": "Machines", "components": {"ProductMachinesController": {}}},
  {"name": "Waiters", "components": {"WaiterController": {"waiterGo": {"template": "waiters/waiter"},
    "waiterSpawnPoints": ["Waiters/Spawn0", "Waiters/Spawn1"]}}},
  {"name": "Spawn0", "parent": "Waiters", "position": [-3, 0, 6]},
  {"name": "Spawn1", "parent": "Waiters", "position": [3, 0, 6]},
  {"name": "Customers", "components": {"CustomerController": {
    "customerToSpawn": {"template": "customers/customer"},
    "metaRecipes": [{"recipes": ["recipes/coffee"]}],
    "slots": [
      {"spawnPos": "Customers/Door", "customerPos": "Customers/Seat0", "orderPos": "Customers/Order0",
       "tipPos": "Customers/Tip0"},
      {"spawnPos": "Customers/Door", "customerPos": "Customers/Seat1", "orderPos": "Customers/Order1",
       "tipPos": "Customers/Tip1"}]}}},
  {"name": "Door", "parent": "Customers", "position": [-1, 0, 5]},
  {"name": "Seat0", "parent": "Customers", "position": [-1, 0, 4]},
  {"name": "Order0", "parent": "Customers", "position": [-1, 0, 3.2]},
  {"name": "Tip0", "parent": "Customers", "position": [-1.4, 1, 3.6]},
  {"name": "Seat1", "parent": "Customers", "position": [1, 0, 4]},
  {"name": "Order1", "parent": "Customers", "position": [1, 0, 3.2]},
  {"name": "Tip1", "parent": "Customers", "position": [1.4, 1, 3.6]}
]})";

// Where a waiter stands to take the plate of counter slot 0 or 1.
const engine::Vector3 kAtPlate[] = {{-1.0f, 0.0f, -1.2f}, {1.0f, 0.0f, -1.2f}};
// Where a waiter stands to hand over to the guest of seat 0 or 1; the values are those of Order0
// and Order1 in kLevel.
const engine::Vector3 kAtOrder[] = {{-1.0f, 0.0f, 3.2f}, {1.0f, 0.0f, 3.2f}};

// The default tolerance is the distance at which a Mover counts as arrived plus a small margin,
// since a walker may stop that far short of its end point. Points that are set and not walked to
// are compared with a tighter value.
bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = Mover::kArrivalDistance + 1e-3f) {
    return engine::Distance(a, b) <= tolerance;
}
// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the limit of 0.9999 allows a difference of about 1.6 degrees.
bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// A waiter without a current state gives false, as the cast of a null pointer is null. The check
// only reads, so it can be polled every frame.
template <class State>
bool In(const Waiter& waiter) {
    return dynamic_cast<const State*>(waiter.CurrentState()) != nullptr;
}

// The game scene playing the waiter level, and a hand for seating guests and filling plates.
class WaiterCafe {
public:
    // The level text is handed to the world as one more content file, which is what lets Play find
    // its template later.
    WaiterCafe() : world(std::vector<engine::ContentFile>{{"waiter_level.json", kLevel}}) {}

    // Loads the level and steps to the frame in which play starts and the waiters are
    // created (they first move on the next frame). `beforePlay` runs between loading and
    // play, where the waiter power-ups land.
    void Play(const std::function<void(Level&)>& beforePlay = {}) {
        // The saved level index is 0 because the manager's list is replaced below by a list with
        // this one level. The replacement happens before the first step, and after two steps the
        // level is in place for level() to use.
        SaveLoadManager::SetLevel(0);
        world.BuildGameScene();
        LevelManager& manager = LevelManager::Require();
        engine::GameObject* root = world.content().Template(kLevelId);
        manager.levels = {root ? root->GetComponent<Level>() : nullptr};
        world.Step(2);
        // Guests who keep their patience through every test; only the tests take them away.
        seats().customerWaitTimeOptions.waitTimeTotal = 1000.0f;
        if (beforePlay) beforePlay(level());
        // Throwing ends the test with a clear message, where going on would fail later at the
        // first waiter that does not exist. One second means at most 60 frames.
        if (!WaitUntil([&] { return manager.State() == LevelManager::LevelStates::LevelPlaying; }, 1.0f))
            throw std::runtime_error("the waiter level did not start playing");
    }

    // Dereferences the manager's current level without a check, so this and the accessors built on
    // it may be called only after Play has loaded the level.
    Level& level() { return *LevelManager::Require().currentLevel; }
    WaiterController& controller() { return *level().waiterController; }
    PlateController& counter() { return *level().plateController; }
    CustomerController& seats() { return *level().customerController; }
    // Both this and waiter() use at(), so a wrong index throws instead of reading past the end.
    // The waiter list is filled only once play has started.
    TreskSlot& counterSlot(int index) { return counter().treskSlot.at(static_cast<std::size_t>(index)); }
    Waiter& waiter(int index) { return *controller().Waiters().at(static_cast<std::size_t>(index)); }
    const RecipesSO* coffee() { return world.content().Get<RecipesSO>("recipes/coffee"); }

    // A guest ordering coffees, placed at a seat as the customer controller places one; by
    // default it is waited for until it sits and waits at the counter.
    Customer& Seat(int seat, bool waitUntilWaiting = true, int coffees = 1) {
        // The guest is created at the door, and the slot and the customer list know it before
        // SetCustomer hands it its order. An order of two coffees is the same recipe listed twice,
        // so it takes two plates to fill. With waitUntilWaiting false the guest is returned while
        // still on its way.
        CustomerController& controller = seats();
        CustomerSlot& slot = controller.slots.at(static_cast<std::size_t>(seat));
        Customer& guest =
            world.scene().Instantiate(*controller.customerToSpawn, slot.spawnPos->Position(),
                                      engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, &controller.transform());
        slot.currentCustomer = guest;
        controller.customersList.emplace_back(guest);
        slot.isOccupied = true;
        guest.SetCustomer(controller,
                          std::vector<const RecipesSO*>(static_cast<std::size_t>(coffees), coffee()));
        if (waitUntilWaiting &&
            !WaitUntil([&] { return guest.GetCustomerState() == CustomerState::WaitingOrder; }, 5.0f))
            throw std::runtime_error("the guest did not sit down");
        return guest;
    }
    // A guest leaves its seat and is gone, as one that has walked out of the door.
    void Gone(Customer& guest) {
        // The seat is given up while the guest still exists, and only then is its object
        // destroyed. The step at the end lets the destruction take effect, after which the
        // caller's reference must not be used.
        seats().RemoveCustomer(guest);
        world.scene().Destroy(guest.gameObject());
        world.Step();
    }

    // A coffee landed on this plate (its product object on the plate, the slot's price),
    // then the matching pass that runs after a landing.
    engine::GameObject& CoffeeOnPlate(int index, float price) {
        // Ingredient, cup and price all have to be in place before the matching pass, because that
        // pass can match the plate and send a waiter within the same call. The cup starts as a
        // child of the slot, which is how the tests later see whether it stayed or was carried
        // off.
        TreskSlot& slot = counterSlot(index);
        slot.plate.AddIngredient(coffee()->orderedIngredients.front());
        engine::GameObject& cup = world.scene().CreateObject("Cup", slot.slotPos.Get());
        slot.plate.onPlateProducts.emplace_back(cup);
        slot.price = price;
        counter().AnyCustomerOrderCompleted();
        return cup;
    }

    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step. Callers that ignore the result rely on a check of their own
    // afterwards.
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            if (condition()) return true;
            world.Step();
        }
        return condition();
    }
    // Frames stepped until the waiter is in the state; throws when it never gets there.
    template <class State>
    int WaitFor(Waiter& waiter, float maxSeconds = 6.0f) {
        // Each failed test of the condition is followed by one step, so on success the count
        // equals the frames stepped, and it is 0 for a waiter already in the state.
        int frames = 0;
        const bool reached = WaitUntil(
            [&] {
                if (In<State>(waiter)) return true;
                ++frames;
                return false;
            },
            maxSeconds);
        if (!reached) throw std::runtime_error("the waiter never reached the state");
        return frames;
    }

    testing_support::GameWorld world;
};

// Each TEST_F gets a fresh café from this fixture. The WaiterRounds tests build their own instead,
// because they need a new one for every case of their loops.
struct Waiters : ::testing::Test {
    WaiterCafe cafe;
    // The level has one waiter to begin with, so three waiters mean raising the count by two. Both
    // options are changed before play starts, since the waiters are created from them at that
    // moment.
    void PlayWith(int waiters, float speedMultiplier = 1.0f) {
        cafe.Play([&](Level& level) {
            level.waiterController->waiterOptions.IncreaseTotalWaiterCount(waiters - 1);
            level.waiterController->waiterOptions.IncreaseWaiterMoveSpeed(speedMultiplier);
        });
    }
};

TEST_F(Waiters, EachStartsAtItsSpawnPointWithFreshStatesAndWalksToItsIdlePoint) {
    PlayWith(3);
    ASSERT_EQ(cafe.controller().Waiters().size(), 3u);
    // There are two spawn points for three waiters, so the third starts at the first point again.
    const engine::Vector3 spawns[] = {{-3.0f, 0.0f, 6.0f}, {3.0f, 0.0f, 6.0f}, {-3.0f, 0.0f, 6.0f}};
    for (int i = 0; i < 3; ++i) {
        Waiter& waiter = cafe.waiter(i);
        EXPECT_EQ(waiter.WaiterIndex(), i);
        EXPECT_EQ(&waiter.Controller(), &cafe.controller());
        EXPECT_TRUE(Near(waiter.transform().Position(), spawns[i], 1e-4f)) << "waiter " << i;
        EXPECT_TRUE(waiter.transform().IsChildOf(cafe.controller().transform()));
        ASSERT_EQ(waiter.CurrentStates().size(), waiter.states.size());
        // A state keeps a reference to its waiter, so a copy shared between two waiters could
        // serve only one of them.
        for (std::size_t s = 0; s < waiter.states.size(); ++s)
            EXPECT_NE(waiter.CurrentStates()[s].get(), waiter.states[s])
                << "each waiter works on its own copies";
        EXPECT_TRUE(In<WS_Idle>(waiter));
        EXPECT_EQ(waiter.CurrentState()->Waiter.Get(), &waiter);
        EXPECT_TRUE(waiter.Animator->IsPlaying(Waiter::IDLE_ANIM_NAME));
    }
    EXPECT_NE(cafe.waiter(0).CurrentState(), cafe.waiter(1).CurrentState());

    // Three seconds are enough for all: the longest walk, from (3, 6) to (-0.7, 7), is about 3.8
    // units, or some 1.3 seconds at 3 units a second.
    cafe.world.Seconds(3.0f);
    const float idleX[] = {-2.0f, -0.7f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        const engine::Transform& at = cafe.waiter(i).transform();
        EXPECT_TRUE(Near(at.Position(), {idleX[i], 0.0f, 7.0f})) << "waiter " << i;
        EXPECT_TRUE(SameRotation(at.Rotation(), engine::Euler(0.0f, 180.0f, 0.0f))) << "waiter " << i;
    }
}

// No frame is stepped between the landing of the coffee and the checks, so the match, the claim
// and the waiter's change of state must all happen inside the matching pass. Both waiters are idle
// here, which leaves the index to decide.
TEST_F(Waiters, TheIdleWaiterWithTheLowestIndexClaimsAMatchedPlate) {
    PlayWith(2);
    Customer& guest = cafe.Seat(0);
    cafe.CoffeeOnPlate(0, 12.6f);

    const TreskSlot& slot = cafe.counterSlot(0);
    Waiter& first = cafe.waiter(0);
    EXPECT_EQ(slot.plate.matchedCustomer.Get(), &guest);
    EXPECT_EQ(slot.plate.matchedWaiter.Get(), &first);
    EXPECT_EQ(first.selectedPlate, &slot.plate);
    ASSERT_EQ(guest.currentServingWaiters.size(), 1u);
    EXPECT_EQ(guest.currentServingWaiters[0].Get(), &first);
    EXPECT_TRUE(In<WS_ComingToPlates>(first));
    EXPECT_TRUE(slot.isWaiterComing) << "the counter puts nothing more on an awaited plate";
    EXPECT_TRUE(first.Animator->IsPlaying(Waiter::WALK_ANIM_NAME));
    EXPECT_TRUE(Near(first.Mover().EndPoint(), kAtPlate[0], 1e-4f));
    EXPECT_TRUE(In<WS_Idle>(cafe.waiter(1)));
    EXPECT_EQ(cafe.waiter(1).selectedPlate, nullptr);
}

TEST_F(Waiters, PlatesMatchedInOnePassGoToTheIdleWaitersInCounterOrder) {
    PlayWith(2);
    Customer& left = cafe.Seat(0);
    Customer& right = cafe.Seat(1);
    // Both plates settle first; one pass then matches both and calls the waiters twice.
    for (int i = 0; i < 2; ++i) {
        // The plates are filled by hand because CoffeeOnPlate runs a matching pass after each
        // coffee, which would match them one at a time.
        TreskSlot& slot = cafe.counterSlot(i);
        slot.plate.AddIngredient(cafe.coffee()->orderedIngredients.front());
        slot.price = 5.0f;
    }
    cafe.counter().AnyCustomerOrderCompleted();

    EXPECT_EQ(cafe.counterSlot(0).plate.matchedWaiter.Get(), &cafe.waiter(0));
    EXPECT_EQ(cafe.counterSlot(1).plate.matchedWaiter.Get(), &cafe.waiter(1));
    EXPECT_EQ(cafe.counterSlot(0).plate.matchedCustomer.Get(), &left)
        << "the first seated is the least patient";
    EXPECT_EQ(cafe.counterSlot(1).plate.matchedCustomer.Get(), &right);
    EXPECT_TRUE(Near(cafe.waiter(1).Mover().EndPoint(), kAtPlate[1], 1e-4f));
}

TEST_F(Waiters, AWaiterStillWalkingToItsIdlePointIsTurnedToTheCounter) {
    PlayWith(3);
    // One guest with two coffees makes both plates match without seating a second guest, whose
    // walk to the seat would give the waiters time to reach their idle points.
    cafe.Seat(0, true, 2);
    cafe.CoffeeOnPlate(0, 3.0f);
    Waiter& late = cafe.waiter(1);  // the farthest from its idle point
    // Guards the point of the test: had this waiter already arrived, the turn checked below would
    // start from standing still.
    ASSERT_EQ(late.Mover().State(), Mover::MoveState::MovingToward) << "still on its way to idle";
    cafe.CoffeeOnPlate(1, 3.0f);

    EXPECT_EQ(cafe.counterSlot(1).plate.matchedWaiter.Get(), &late);
    EXPECT_TRUE(Near(late.Mover().EndPoint(), kAtPlate[1], 1e-4f));
    // The direction is taken before any further step, so the waiter has to turn in the same call
    // that gives it the plate. A dot product above 0.999 means it faces within about 2.6 degrees
    // of its new goal.
    const engine::Vector3 toPlate = glm::normalize(kAtPlate[1] - late.transform().Position());
    EXPECT_GT(glm::dot(late.transform().Forward(), toPlate), 0.999f) << "it faces where it now goes";
    cafe.WaitFor<WS_GoingForCustomer>(late);
    EXPECT_TRUE(Near(late.transform().Position(), kAtPlate[1]));
}

TEST(WaiterRounds, WalkToTheCounterAtTheirSpeedAndTakePriceProductsAndGuest) {
    for (const float multiplier : {1.0f, 2.0f}) {
        WaiterCafe cafe;
        cafe.Play(
            [&](Level& level) { level.waiterController->waiterOptions.IncreaseWaiterMoveSpeed(multiplier); });
        Waiter& waiter = cafe.waiter(0);
        // The idle point is about 1.4 units away, less than half a second at normal speed, so the
        // measured walk begins from rest in both cases.
        cafe.world.Seconds(1.0f);  // at the idle point by now
        Customer& guest = cafe.Seat(0);
        const engine::Vector3 from = waiter.transform().Position();
        engine::GameObject& cup = cafe.CoffeeOnPlate(0, 12.6f);

        const int frames = cafe.WaitFor<WS_GoingForCustomer>(waiter);
        // From (-2, 7) to (-1, -1.2) is about 8.26 units. At 3 units a second and 60 frames a
        // second that makes about 165 frames, and about 83 at double speed. The margin of 3 frames
        // covers the start and the arrival distance.
        const float expectedFrames = engine::Distance(from, kAtPlate[0]) / (3.0f * multiplier) * 60.0f;
        EXPECT_NEAR(static_cast<float>(frames), expectedFrames, 3.0f) << "speed x" << multiplier;
        EXPECT_TRUE(Near(waiter.transform().Position(), kAtPlate[0]));

        const TreskSlot& slot = cafe.counterSlot(0);
        // Price, products and guest pass from the slot to the waiter in one go, and the slot is
        // left empty and unclaimed, ready for the next coffee.
        EXPECT_FLOAT_EQ(waiter.ProductPrice(), 12.6f);
        EXPECT_EQ(slot.price, 0.0f);
        EXPECT_FALSE(slot.isWaiterComing);
        EXPECT_TRUE(slot.plate.ingredients.empty());
        EXPECT_TRUE(slot.plate.onPlateProducts.empty());
        EXPECT_FALSE(slot.plate.matchedCustomer);
        EXPECT_FALSE(slot.plate.matchedWaiter);
        EXPECT_EQ(cup.transform().Parent(), waiter.productHolder.Get()) << "the cup rides on the tray";
        EXPECT_TRUE(Near(cup.transform().Position(), waiter.productHolder->Position(), 1e-4f));
        EXPECT_EQ(waiter.selectedCustomer.Get(), &guest);
        EXPECT_EQ(waiter.selectedRecipe, cafe.coffee());
        EXPECT_TRUE(Near(waiter.Mover().EndPoint(), kAtOrder[0], 1e-4f));
        // The label shows the price rounded, 13 for 12.6, while the waiter keeps the exact 12.6
        // for the payment.
        EXPECT_EQ(waiter.WaiterPriceText().priceText->GetText(), "<sprite=0>13");
        EXPECT_TRUE(waiter.Animator->IsPlaying(Waiter::WALK_ANIM_NAME))
            << "the walk goes on from the counter";
    }
}

// The multiplier is picked from the level's list by the number of payments before this one: none
// gives 1, one gives 1.2 and so 15.12 gold, two give 1.5 and so 18.9.
TEST(WaiterRounds, TheHandOverEarnsThePriceTimesTheComboAndTheWaiterGoesIdle) {
    const struct {
        int earlierPayments;
        float multiplier;
    } cases[] = {{0, 1.0f}, {1, 1.2f}, {2, 1.5f}};
    for (const auto& c : cases) {
        WaiterCafe cafe;
        cafe.Play();
        Waiter& waiter = cafe.waiter(0);
        Customer& guest = cafe.Seat(0);
        engine::GameObject& cup = cafe.CoffeeOnPlate(0, 12.6f);
        // The cup is destroyed at the hand-over, so the test keeps a Ref, which turns empty, where
        // the plain reference would be left dangling.
        const engine::Ref<engine::GameObject> cupRef(cup);
        cafe.WaitFor<WS_GoingForCustomer>(waiter);
        for (int i = 0; i < c.earlierPayments; ++i) cafe.level().GetLevelComboMechanic().IncreaseComboCount();

        // The wait ends on the frame the state changes, so the waiter is still at the order point
        // when its position is checked.
        cafe.WaitFor<WS_Idle>(waiter);
        EXPECT_TRUE(Near(waiter.transform().Position(), kAtOrder[0]));
        EXPECT_NEAR(cafe.level().EarnedGold(), 12.6f * c.multiplier, 1e-4f) << c.earlierPayments;
        EXPECT_TRUE(guest.orderData.empty()) << "the guest received its coffee";
        EXPECT_TRUE(guest.currentServingWaiters.empty());
        EXPECT_FALSE(waiter.selectedCustomer);
        EXPECT_EQ(waiter.WaiterPriceText().priceText->GetText(), "");
        // One more step is needed before the destroyed cup is really gone and before the end point
        // of the walk back is checked.
        cafe.world.Step();
        EXPECT_FALSE(cupRef) << "the handed-over products are gone";
        EXPECT_EQ(waiter.productHolder->ChildCount(), 0u);
        EXPECT_TRUE(Near(waiter.Mover().EndPoint(), {-2.0f, 0.0f, 7.0f}, 1e-4f)) << "back to the idle point";
    }
}

TEST_F(Waiters, APlateMatchedWhileEveryWaiterIsBusyGoesToTheFirstOneBack) {
    PlayWith(1);
    Waiter& waiter = cafe.waiter(0);
    cafe.Seat(0);
    Customer& second = cafe.Seat(1);
    cafe.CoffeeOnPlate(0, 4.0f);
    cafe.CoffeeOnPlate(1, 6.0f);
    // A plate can have a guest and no waiter. It keeps that match until a waiter is idle again, so
    // no second matching pass is run by the test.
    const Plate& waiting = cafe.counterSlot(1).plate;
    EXPECT_EQ(waiting.matchedCustomer.Get(), &second);
    EXPECT_FALSE(waiting.matchedWaiter) << "the only waiter is on its way to the first plate";

    cafe.WaitFor<WS_GoingForCustomer>(waiter);
    // The poll watches the claim and not WS_Idle, because a waiter that claims at once may leave
    // the idle state in the very step that enters it.
    const bool claimedOnReturn = cafe.WaitUntil([&] { return waiting.matchedWaiter.Get() == &waiter; }, 5.0f);
    ASSERT_TRUE(claimedOnReturn);
    EXPECT_TRUE(In<WS_ComingToPlates>(waiter)) << "it claims at once on coming back to idle";
    // Only the first plate's 4 gold is in by now; the 6 for the second follow with its own
    // delivery.
    EXPECT_NEAR(cafe.level().EarnedGold(), 4.0f, 1e-4f);
    cafe.WaitFor<WS_GoingForCustomer>(waiter);
    cafe.WaitFor<WS_Idle>(waiter);
    EXPECT_TRUE(second.orderData.empty());
}

TEST_F(Waiters, WinningFreezesAWaiterOnItsWayAndHidesPlateAndPriceUnpaid) {
    cafe.Play();
    Waiter& waiter = cafe.waiter(0);
    Customer& guest = cafe.Seat(0);
    cafe.CoffeeOnPlate(0, 12.6f);
    cafe.WaitFor<WS_GoingForCustomer>(waiter);
    // In 0.3 seconds the waiter covers about 0.9 of the 4.4 units to the guest, so the win catches
    // it between counter and seat.
    cafe.world.Seconds(0.3f);

    // The checks that follow run without a step, so every waiter has to be told of the win within
    // this call.
    cafe.level().CheatLevelCompleted();
    const engine::Vector3 frozenAt = waiter.transform().Position();
    EXPECT_TRUE(In<WS_WinLevel>(waiter));
    ASSERT_EQ(guest.currentServingWaiters.size(), 1u) << "claims and serving entries are left as they are";
    EXPECT_EQ(waiter.selectedCustomer.Get(), &guest);
    EXPECT_TRUE(waiter.HasWon());
    EXPECT_TRUE(waiter.Animator->IsPlaying(Waiter::WON_ANIM_NAME));
    EXPECT_TRUE(waiter.Animator->GetBool(WS_WinLevel::kWonParameter));
    EXPECT_FALSE(waiter.productHolder->gameObject().ActiveSelf());
    EXPECT_FALSE(waiter.WaiterPriceText().gameObject().ActiveSelf());
    EXPECT_EQ(waiter.productHolder->ChildCount(), 1u) << "the plate is hidden, not thrown away";

    // The rest of the walk would take well under three seconds, so a waiter that kept moving would
    // have reached the guest and been paid.
    cafe.world.Seconds(3.0f);
    EXPECT_TRUE(Near(waiter.transform().Position(), frozenAt, 1e-5f))
        << "the waiter stays where it is for good";
    EXPECT_TRUE(In<WS_WinLevel>(waiter));
    EXPECT_EQ(cafe.level().EarnedGold(), 0.0f) << "the guest is not paid";
}

TEST_F(Waiters, TheDeliveryThatWinsTheLevelEndsTheWaitersCycle) {
    // The target of 10 lies below the plate's 12.6, so this single delivery wins the level.
    cafe.Play([](Level& level) { level.levelOptions.goldTarget = 10.0f; });
    Waiter& waiter = cafe.waiter(0);
    Customer& guest = cafe.Seat(0);
    cafe.CoffeeOnPlate(0, 12.6f);
    // The win comes in the middle of the hand-over, so the waiter must end in the won state and
    // not fall back to idle afterwards. The guest's order and the payment still have to be
    // completed.
    cafe.WaitFor<WS_WinLevel>(waiter);
    EXPECT_NEAR(cafe.level().EarnedGold(), 12.6f, 1e-4f);
    EXPECT_FALSE(cafe.level().EnabledTimer) << "the level is won";
    EXPECT_TRUE(guest.orderData.empty()) << "the guest still gets the plate it paid for";
    cafe.world.Seconds(2.0f);
    EXPECT_TRUE(In<WS_WinLevel>(waiter));
    EXPECT_TRUE(Near(waiter.transform().Position(), kAtOrder[0]));
}

// The guest is gone when the waiter reaches the counter: the claim is released and the
// plate, still holding its coffee, goes to the next guest who wants one.
TEST_F(Waiters, AGuestGoneBeforeThePlateIsTakenFreesThePlateForTheNextGuest) {
    cafe.Play();
    Waiter& waiter = cafe.waiter(0);
    Customer& leaving = cafe.Seat(0);
    engine::GameObject& cup = cafe.CoffeeOnPlate(0, 12.6f);
    ASSERT_TRUE(In<WS_ComingToPlates>(waiter));
    // The guest vanishes while the waiter is still walking to the counter, and the waiter finds
    // out only on arrival.
    cafe.Gone(leaving);

    // The result is not looked at: if the time runs out, the check for the idle state on the next
    // line fails.
    cafe.WaitUntil([&] { return !In<WS_ComingToPlates>(waiter); }, 6.0f);
    EXPECT_TRUE(In<WS_Idle>(waiter)) << "never stuck at the counter";
    EXPECT_TRUE(Near(waiter.transform().Position(), kAtPlate[0]));
    const TreskSlot& slot = cafe.counterSlot(0);
    EXPECT_FALSE(slot.plate.matchedWaiter);
    EXPECT_FALSE(slot.isWaiterComing);
    // Ingredient, cup and price all stay with the slot, so the next guest can be served from it at
    // the full 12.6.
    EXPECT_EQ(slot.plate.ingredients.size(), 1u) << "the coffee stays on its plate";
    EXPECT_EQ(cup.transform().Parent(), slot.slotPos.Get());
    EXPECT_FLOAT_EQ(slot.price, 12.6f);
    EXPECT_EQ(waiter.selectedPlate, nullptr);
    EXPECT_TRUE(Near(waiter.Mover().EndPoint(), {-2.0f, 0.0f, 7.0f}, 1e-4f));

    // The test runs no matching pass of its own here; seating the guest has to bring the match
    // about once it starts to wait.
    Customer& next = cafe.Seat(1);
    EXPECT_EQ(slot.plate.matchedCustomer.Get(), &next) << "matched the moment the guest starts waiting";
    EXPECT_EQ(slot.plate.matchedWaiter.Get(), &waiter);
    cafe.WaitFor<WS_GoingForCustomer>(waiter);
    cafe.WaitFor<WS_Idle>(waiter);
    EXPECT_TRUE(next.orderData.empty());
    EXPECT_NEAR(cafe.level().EarnedGold(), 12.6f, 1e-4f);
}

TEST_F(Waiters, AReleasedPlateGoesAtOnceToAGuestAlreadyWaitingForTheSameDish) {
    cafe.Play();
    Waiter& waiter = cafe.waiter(0);
    Customer& leaving = cafe.Seat(0);
    // Seated second and so not matched first, which leaves this guest waiting without a plate
    // until the first one is gone.
    Customer& waiting = cafe.Seat(1);
    cafe.CoffeeOnPlate(0, 12.6f);
    ASSERT_EQ(cafe.counterSlot(0).plate.matchedCustomer.Get(), &leaving);
    cafe.Gone(leaving);

    // The waiter is already at the counter when the plate changes guests, so it can take the plate
    // without walking back to its idle point. Its next goal has to be the second seat's order
    // point.
    cafe.WaitFor<WS_GoingForCustomer>(waiter);
    EXPECT_EQ(waiter.selectedCustomer.Get(), &waiting);
    EXPECT_TRUE(Near(waiter.Mover().EndPoint(), kAtOrder[1], 1e-4f));
    cafe.WaitFor<WS_Idle>(waiter);
    EXPECT_TRUE(waiting.orderData.empty());
    EXPECT_NEAR(cafe.level().EarnedGold(), 12.6f, 1e-4f);
}

// The guest's seat holds a new guest when the waiter sets out with the plate, or the guest
// is gone when the waiter arrives: the plate is thrown away unpaid and the waiter goes idle.
TEST(WaiterRounds, APlateThatCanNoLongerReachItsGuestIsThrownAwayUnpaid) {
    // The two cases lose the guest at different moments: one before the waiter takes the plate,
    // the other while it carries the plate to the seat. Both must end in the same state, which is
    // checked once after the branches.
    enum class Loss { SeatGivenAway, GoneOnTheWay };
    for (const Loss loss : {Loss::SeatGivenAway, Loss::GoneOnTheWay}) {
        WaiterCafe cafe;
        cafe.Play();
        Waiter& waiter = cafe.waiter(0);
        Customer& first = cafe.Seat(0);
        const engine::Ref<engine::GameObject> cup(cafe.CoffeeOnPlate(0, 12.6f));
        const engine::Ref<Customer> firstRef(first);
        if (loss == Loss::SeatGivenAway) {
            // Unlike Gone, this leaves the guest's object alive. The seat is then filled at once,
            // without waiting for the new guest to sit, so that the swap is done before the waiter
            // reaches the counter.
            cafe.seats().RemoveCustomer(first);  // walking out, still there
            cafe.Seat(0, false);
            cafe.WaitUntil([&] { return !In<WS_ComingToPlates>(waiter); }, 6.0f);
            // Stops the test before the next line reads from a guest that no longer exists, and
            // confirms that the seat and not the guest's absence is what is tested.
            ASSERT_TRUE(firstRef) << "the first guest is still walking out";
            EXPECT_TRUE(first.currentServingWaiters.empty());
        } else {
            cafe.WaitFor<WS_GoingForCustomer>(waiter);
            cafe.Gone(first);
            cafe.WaitUntil([&] { return !In<WS_GoingForCustomer>(waiter); }, 6.0f);
            // The waiter walks all the way to the order point and drops the plate only there.
            EXPECT_TRUE(Near(waiter.transform().Position(), kAtOrder[0]));
        }
        EXPECT_TRUE(In<WS_Idle>(waiter));
        EXPECT_EQ(cafe.level().EarnedGold(), 0.0f);
        EXPECT_EQ(waiter.ProductPrice(), 0.0f);
        EXPECT_FALSE(waiter.selectedCustomer);
        EXPECT_EQ(waiter.WaiterPriceText().priceText->GetText(), "");
        EXPECT_TRUE(cafe.counterSlot(0).plate.ingredients.empty()) << "the plate was taken and is free again";
        // As with a normal hand-over, the cup disappears only with the next step.
        cafe.world.Step();
        EXPECT_FALSE(cup) << "what the waiter carried is destroyed";
        EXPECT_TRUE(Near(waiter.Mover().EndPoint(), {-2.0f, 0.0f, 7.0f}, 1e-4f));
    }
}

}  // namespace
}  // namespace Brimvale
