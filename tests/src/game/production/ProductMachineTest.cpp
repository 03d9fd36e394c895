/*
 * These tests cover a machine from content checks at load, through setup, to its run of states and
 * its products. Setup gives each registered machine private copies of its state assets. An
 * automatic machine then moves from idle to timer to product creation and back, while a tapped one
 * runs production lanes. Play brings the whole level up, whereas Step alone leaves the machines
 * without their initialisation, which some tests use to look at the moment before. The tests at
 * the end load small JSON documents and read the fault report instead.
 */
#include "src/game/production/ProductMachine.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "src/boot/GameContent.h"
#include "src/game/customers/WorldFillSprite.h"
#include "src/game/production/MS_BaseProducerMultiply.h"
#include "src/game/production/MS_CreateProduct.h"
#include "src/game/production/MS_Timer.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ScaleAnimation.h"
#include "src/game/production/TimerController.h"
#include "tests/src/game/production/ProductionFixture.h"

namespace Brimvale::production_test {
namespace {

using Fixture = ProductionFixture;

// A slot counts from the moment its product is created, so one that is still flying is included.
std::size_t OccupiedSlots(const ProductMachine& machine) {
    std::size_t count = 0;
    for (const ProductMachineSlot& slot : machine.slotsList) count += slot.isOccupied ? 1 : 0;
    return count;
}

// What a tap on a finished product does to its machine: the slot is free and told so.
void TakeProduct(ProductMachine& machine, std::size_t slot) {
    // The slot is freed before the machine is told, because a waiting machine can start a new run
    // only when it has a free slot.
    machine.slotsList[slot].Reset();
    machine.slotsList[slot].Clicker().SphereCollider()->SetEnabled(false);
    machine.OnProducedElementClicked();
}

TEST_F(Fixture, EveryMachineWorksOnItsOwnCopiesOfTheSharedStates) {
    Play();
    ProductMachine& coffee = Machine("Coffee");
    ProductMachine& twin = Machine("CoffeeTwin");
    twin.InitMachine();  // the twin is not registered; set it up by hand to compare
    ASSERT_EQ(coffee.CurrentStatesList().size(), 3u);
    ASSERT_EQ(twin.CurrentStatesList().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const MachineStateBaseSO* copy = coffee.CurrentStatesList()[i].get();
        EXPECT_NE(copy, twin.CurrentStatesList()[i].get()) << "entry " << i;
        // A state keeps run data such as its timer and its machine. Working on the asset would let
        // two machines with the same states overwrite each other.
        EXPECT_NE(copy, coffee.states[i]) << "the shared asset itself is never worked on";
        const MachineStateBaseSO& authored = *coffee.states[i];
        // typeid on a dereferenced polymorphic object gives its runtime type, so this shows that
        // the copy keeps the derived class and is not cut down to the base.
        EXPECT_EQ(typeid(*copy), typeid(authored));
    }
    // The back reference is written to the copy alone, so the authored asset still names no
    // machine.
    EXPECT_TRUE(coffee.states[1]->ProductMachine.IsEmpty());
    EXPECT_EQ(coffee.CurrentState()->ProductMachine.Get(), &coffee);
    EXPECT_EQ(twin.CurrentState()->ProductMachine.Get(), &twin);
    // Both run their own timer.
    EXPECT_TRUE(dynamic_cast<MS_Timer&>(*coffee.CurrentStatesList()[1]).IsTimerActive());
    EXPECT_TRUE(dynamic_cast<MS_Timer&>(*twin.CurrentStatesList()[1]).IsTimerActive());
}

TEST_F(Fixture, SkipNextStateFromTheLastEntryEntersEntryZero) {
    ProductMachine& twin = Machine("CoffeeTwin");
    const auto* give = db.Get<MachineStateBaseSO>("t/give");
    // The same asset three times still gives three separate entries, so the index and the state
    // pointer can be checked against each other at each step.
    twin.states = {give, give, give};
    Play();
    // Play passes over the unregistered twin, so its states are built here by hand, after the list
    // above was replaced.
    twin.SetStates();
    std::vector<int> visited{twin.CurrentStateIndex()};
    for (int i = 0; i < 3; ++i) {
        twin.SkipNextState();
        visited.push_back(twin.CurrentStateIndex());
        EXPECT_EQ(twin.CurrentState(),
                  twin.CurrentStatesList()[static_cast<std::size_t>(visited.back())].get());
        EXPECT_EQ(twin.CurrentState()->ProductMachine.Get(), &twin) << "entered through SetState";
    }
    // From entry 0 the three skips reach 1, then 2, and then wrap round to 0 instead of running
    // past the end.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(Fixture, AutomaticMachineFillsItsFreeSlotsThenWaitsAndRestartsWhenOneIsTaken) {
    ProductMachine& coffee = Machine("Coffee");
    // One slot on top of the single one the machine begins with, so it is full at two products.
    coffee.currentOption().ApplyUpgradeSlotCount(1);
    Play();
    auto& timer = dynamic_cast<MS_Timer&>(*coffee.CurrentStatesList()[1]);
    EXPECT_EQ(coffee.CurrentStateIndex(), 1) << "the idle state passes on at once";
    EXPECT_TRUE(timer.IsTimerActive());

    // A run lasts 1 s, so at 1.1 s the first product exists but has not landed.
    Seconds(1.1f);
    EXPECT_EQ(coffee.CurrentStateIndex(), 2) << "made and flying";
    const auto& create = dynamic_cast<const MS_CreateProduct&>(*coffee.CurrentStatesList()[2]);
    EXPECT_EQ(create.State(), MS_CreateProduct::CreateProductEnum::ProductMoving);
    ASSERT_EQ(Products("Coffee").size(), 1u);
    // The slot is taken as soon as the product sets off, but its tap target opens only after the
    // landing.
    EXPECT_TRUE(coffee.slotsList[0].isOccupied);
    EXPECT_FALSE(coffee.slotsList[0].Clicker().SphereCollider()->Enabled()) << "not tappable while it flies";
    coffee.OnProducedElementClicked();  // outside the timer state: nothing
    EXPECT_EQ(coffee.CurrentStateIndex(), 2);
    EXPECT_EQ(Products("Coffee").size(), 1u);

    // At 3.1 s in all, the second run and its flight are over too, and both slots are filled.
    Seconds(2.0f);
    EXPECT_EQ(create.State(), MS_CreateProduct::CreateProductEnum::Idle);
    EXPECT_EQ(OccupiedSlots(coffee), 2u);
    EXPECT_EQ(Products("Coffee").size(), 2u);
    EXPECT_EQ(coffee.CurrentStateIndex(), 1);
    EXPECT_FALSE(timer.IsTimerActive()) << "no free slot: the timer waits";
    // Products are listed in the order they were made, so the second one sits in slot 1.
    EXPECT_EQ(coffee.slotsList[1].productOrder.Get(), Products("Coffee")[1]);
    EXPECT_TRUE(coffee.slotsList[1].Clicker().SphereCollider()->Enabled());

    // Three seconds would be enough for more runs if the timer did not wait for a free slot.
    Seconds(3.0f);
    EXPECT_EQ(Products("Coffee").size(), 2u) << "nothing more is made while the slots are full";

    TakeProduct(coffee, 0);
    EXPECT_TRUE(timer.IsTimerActive()) << "taking a product starts the next run at once";
    // Long enough for the 1 s run that the tap started. The third product goes to slot 0, the one
    // just emptied, while slot 1 keeps its own.
    Seconds(1.7f);
    EXPECT_EQ(Products("Coffee").size(), 3u);
    EXPECT_EQ(coffee.slotsList[0].productOrder.Get(), Products("Coffee")[2]);
}

TEST_F(Fixture, TheTimerDialFacesTheCameraAndFillsWithElapsedTime) {
    ProductMachine& coffee = Machine("Coffee");
    // One frame runs the machine's start but not InitMachines, which is why the dial can still be
    // seen switched off.
    Step();
    TimerController& dial = coffee.TimerController();
    EXPECT_FALSE(dial.gameObject().ActiveSelf()) << "off when the machine starts";
    machines->InitMachines();
    EXPECT_TRUE(dial.gameObject().ActiveSelf());
    const engine::Quaternion facing = engine::Euler(TimerController::kFacingEuler);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1,
    // and the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(dial.transform().Rotation(), facing)), 1.0f, 1e-5f);
    Seconds(0.5f);
    EXPECT_NEAR(dial.fillTimer->FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(coffee.ScaleAnimation().State(), ScaleAnimation::AnimState::Increase)
        << "the machine pulses while it runs";
    // 1.1 s in all, past the end of the 1 s run: the dial goes off and the pulse settles back to
    // the normal scale.
    Seconds(0.6f);
    EXPECT_FALSE(dial.gameObject().ActiveSelf());
    EXPECT_EQ(coffee.ScaleAnimation().State(), ScaleAnimation::AnimState::FixingScale);
}

TEST_F(Fixture, ProductPriceIsTheTemplatePricePlusTheLiveOptionPrice) {
    ProductMachine& coffee = Machine("Coffee");
    // The upgrade goes to the machine's live option, and the product made afterwards must carry
    // it: 1 from the template plus 12 from the upgraded option gives 13.
    coffee.currentOption().ApplyUpgradePrice(1.2f);
    Play();
    Seconds(1.1f);
    ASSERT_EQ(Products("Coffee").size(), 1u);
    EXPECT_FLOAT_EQ(Products("Coffee")[0]->productPrice, 1.0f + 12.0f);
}

TEST_F(Fixture, UnlockedSlotsFollowTheLiveOptionAndOnlyBaseMachinesShowLocks) {
    ProductMachine& pancake = Machine("Pancake");
    ProductMachine& honey = Machine("Honey");
    // Two slots on top of the first one make three unlocked, so slots 3 and 4 of the five stay
    // locked.
    pancake.currentOption().ApplyUpgradeSlotCount(2);
    // Recorded before Play so that the loop below can tell whether setting up the machine moved
    // any tap target.
    std::vector<engine::Vector3> authoredCentres;
    for (ProductMachineSlot& slot : pancake.slotsList)
        authoredCentres.push_back(slot.Clicker().SphereCollider()->center);
    Play();

    const std::vector<bool> pancakeUnlocked{true, true, true, false, false};
    for (std::size_t i = 0; i < pancake.slotsList.size(); ++i) {
        const ProductMachineSlot& slot = pancake.slotsList[i];
        EXPECT_EQ(slot.isUnlocked, pancakeUnlocked[i]) << "slot " << i;
        EXPECT_FALSE(slot.Clicker().SphereCollider()->Enabled()) << "an empty slot cannot be tapped";
        EXPECT_EQ(slot.Clicker().machine.Get(), &pancake);
        EXPECT_EQ(slot.Clicker().SlotIndex(), static_cast<int>(i));
        EXPECT_EQ(slot.Clicker().SphereCollider()->center, authoredCentres[i]) << "where the level put it";
    }
    // Five slots less three unlocked leaves two locks.
    ASSERT_EQ(pancake.LockImages().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::Transform& lock = pancake.LockImages()[i]->transform();
        // Locks are made for locked slots alone, so lock 0 belongs to slot 3 and lock 1 to slot 4,
        // each one unit above its tap target.
        const engine::Vector3 expected =
            pancake.slotsList[3 + i].Clicker().transform().Position() + engine::Vector3(0, 1, 0);
        EXPECT_NEAR(glm::distance(lock.Position(), expected), 0.0f, 1e-5f);
        EXPECT_EQ(lock.Parent(), &pancake.transform());
        EXPECT_EQ(lock.LocalScale(), engine::Vector3(0.5f));
    }
    EXPECT_EQ(pancake.GetPancakeBaseProducerMultiply()->ProductionDatas().size(), 3u)
        << "one lane per unlocked slot";

    // No upgrade was applied here, so just the first slot is open.
    EXPECT_EQ(honey.slotsList[0].isUnlocked, true);
    EXPECT_EQ(honey.slotsList[1].isUnlocked, false);
    EXPECT_EQ(honey.slotsList[2].isUnlocked, false);
    EXPECT_TRUE(honey.LockImages().empty()) << "topping machines get no lock pictures";
    // A topping machine's tap target is centred on its object, whereas the base machine above
    // keeps the authored centre.
    EXPECT_EQ(honey.slotsList[0].Clicker().SphereCollider()->center, engine::Vector3(0.0f));
}

TEST_F(Fixture, StartAppliesTheColliderOverride) {
    // The override is applied in the machine's own start, so one frame is enough and InitMachines
    // is not needed.
    Step();
    const auto* box = Machine("Pancake").GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->size, engine::Vector3(3.0f, 0.4f, 1.0f));
    EXPECT_EQ(box->center, engine::Vector3(0.0f, 0.2f, 0.0f));
    EXPECT_EQ(Machine("Coffee").GetComponent<engine::BoxCollider>()->size, engine::Vector3(1.0f))
        << "no override";
}

TEST_F(Fixture, NonAutomaticBaseMachinesRunTheRegistrysMultiLaneList) {
    Play();
    ProductMachine& pancake = Machine("Pancake");
    ASSERT_EQ(pancake.CurrentStatesList().size(), 1u);
    EXPECT_NE(pancake.GetPancakeBaseProducerMultiply(), nullptr);
    // The machine hands out the producer's own lane, not a copy.
    EXPECT_EQ(pancake.GetProductionDataByIndex(0),
              pancake.GetPancakeBaseProducerMultiply()->ProductionDatas()[0].get());
    EXPECT_EQ(pancake.GetProductionDataByIndex(1), nullptr) << "only one slot is unlocked";
    EXPECT_EQ(Machine("Coffee").GetPancakeBaseProducerMultiply(), nullptr);
    // Without a multi-lane producer the lookup gives null, just as it does for an index past the
    // last lane, so callers must be ready for null.
    EXPECT_EQ(Machine("Coffee").GetProductionDataByIndex(0), nullptr);
    EXPECT_TRUE(Machine("Honey").CurrentStatesList().empty())
        << "the registry's normal topping list is empty here";
    // With an empty state list there is no current state, and code that uses it has to allow for
    // that.
    EXPECT_EQ(Machine("Honey").CurrentState(), nullptr);
}

TEST_F(Fixture, OnlyTheFirstMachineOfATypeIsRegisteredAndSetUp) {
    Play();
    // Coffee and CoffeeTwin share a type, and the lookup holds one machine per type, so the twin
    // gets no entry of its own.
    EXPECT_EQ(machines->GetMachineByType(ProductMachineType::CoffeeMachine), &Machine("Coffee"));
    EXPECT_EQ(machines->GetMachineByType(ProductMachineType::Straw), &Machine("Straw"));
    // A type with no machine in the level gives null.
    EXPECT_EQ(machines->GetMachineByType(ProductMachineType::Coke), nullptr);
    EXPECT_EQ(machines->productMachinesByTypes.size(), 5u);
    EXPECT_TRUE(machines->MachinesReady());

    ProductMachine& twin = Machine("CoffeeTwin");
    EXPECT_TRUE(twin.CurrentStatesList().empty());
    std::vector<ProductMachine*> clicked;
    tutorials->OnProductMachineClick.Add([&](ProductMachine* machine) { clicked.push_back(machine); });
    // The twin has no states to pass the tap to, yet the tap must not fail and the event must
    // still go out.
    twin.OnClicked();
    Seconds(2.0f);
    EXPECT_EQ(clicked, (std::vector<ProductMachine*>{&twin})) << "a tap only raises the tutorial event";
    EXPECT_TRUE(Products("CoffeeTwin").empty());
}

TEST_F(Fixture, ATapReachesTheCurrentStateBeforeTheTutorialHears) {
    Play();
    ProductMachine& pancake = Machine("Pancake");
    bool laneRunningWhenHeard = false;
    // The handler runs inside OnClicked, so it sees the lane as it is at that moment. If the event
    // came before the state's own handling, the flag would stay false.
    tutorials->OnProductMachineClick.Add(
        [&](ProductMachine*) { laneRunningWhenHeard = pancake.GetProductionDataByIndex(0)->IsActive; });
    pancake.OnClicked();
    EXPECT_TRUE(laneRunningWhenHeard);
}

}  // namespace
}  // namespace Brimvale::production_test

namespace Brimvale {
namespace {

// One row of the load check: a machine written as JSON and the fault it should cause.
struct ContentCase {
    const char* name;
    const char* machine;  // the components of the one machine object
    const char* fault;    // expected in the report; empty: loads
};

// A machine object with a slot target child, checked at load.
std::string LoadMachine(const char* components) {
    // Loads one machine and returns the report as text, one line per fault, so an empty string
    // means that nothing was reported.
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    // The slot and the dial are present in every level built here, so a reported fault comes from
    // the machine's own components.
    const std::string level = std::string(R"({"template": "t/machine", "objects": [
      {"name": "Machine", "components": )") +
                              components + R"(},
      {"name": "Slot", "components": {"ProductClicker": {}, "SphereCollider": {}}},
      {"name": "Dial", "components": {"TimerController": {"fillTimer": "Dial"}, "WorldFillSprite": {}}}]})";
    // The three options differ just in priority and isAuto, the two fields that decide which parts
    // a machine must have.
    const engine::LoadReport report = db.Load({{"assets.json", R"({"assets": [
      {"id": "t/auto", "type": "ProductMachineOptions", "fields": {"priority": "Base", "isAuto": true}},
      {"id": "t/lanes", "type": "ProductMachineOptions", "fields": {"priority": "Base"}},
      {"id": "t/topping", "type": "ProductMachineOptions", "fields": {"priority": "Toppings"}}]})"},
                                               {"machine.json", level}});
    std::string lines;
    for (const auto& line : report.Lines()) lines += line + "\n";
    return lines;
}

TEST(ProductMachineContent, MachinesAreCheckedForWhatTheirKindNeedsWhenContentLoads) {
    const std::vector<ContentCase> cases = {
        {"a complete automatic machine",
         R"({"ProductMachine": {"ProductMachineOptions": "t/auto", "slotsList": [{"clicker": "Slot"}],
             "scaleAnimationTransform": "."}, "ScaleAnimation": {}})",
         ""},
        {"no options", R"({"ProductMachine": {}})", "a machine needs its options"},
        {"a slot without its tap target",
         R"({"ProductMachine": {"ProductMachineOptions": "t/topping", "slotsList": [{}]}})",
         "/slotsList/0/clicker: a slot needs its tap target"},
        {"a base machine that cannot pulse",
         R"({"ProductMachine": {"ProductMachineOptions": "t/lanes", "scaleAnimationTransform": "."}})",
         "a base machine needs a ScaleAnimation"},
        {"a base machine without the part that pulses",
         R"({"ProductMachine": {"ProductMachineOptions": "t/lanes"}, "ScaleAnimation": {}})",
         "a base machine needs the part that pulses"},
        {"a topping machine needs neither pulse nor dial",
         R"({"ProductMachine": {"ProductMachineOptions": "t/topping"}})", ""},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string report = LoadMachine(c.machine);
        // An empty fault demands an empty report. Otherwise the text needs to occur somewhere in
        // it, so further faults in the same row would go unnoticed.
        if (*c.fault == '\0')
            EXPECT_EQ(report, "");
        else
            EXPECT_NE(report.find(c.fault), std::string::npos) << report;
    }
}

// Written apart from the table because LoadMachine always adds a dial, and here the dial has to be
// absent.
TEST(ProductMachineContent, AnAutomaticBaseMachineNeedsItsTimerDial) {
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    const engine::LoadReport report = db.Load(
        {{"assets.json",
          R"({"assets": [{"id": "t/auto", "type": "ProductMachineOptions", "fields": {"priority": "Base", "isAuto": true}}]})"},
         {"machine.json", R"({"template": "t/machine", "objects": [{"name": "Machine", "components": {
           "ProductMachine": {"ProductMachineOptions": "t/auto", "scaleAnimationTransform": "."},
           "ScaleAnimation": {}}}]})"}});
    // Must stop the test on failure, since front() on an empty list of lines is undefined.
    ASSERT_FALSE(report.Ok());
    EXPECT_NE(report.Lines().front().find("needs a TimerController"), std::string::npos)
        << report.Lines().front();
}

// Two faults are planted in one registry, and both have to be reported, so checking must not end
// at the first.
TEST(GameDataManagerContent, TheMultiLaneListMustOpenWithTheMultiLaneProducer) {
    engine::AssetDatabase db;
    RegisterGameTypes(db);
    const engine::LoadReport report = db.Load(
        {{"states.json", R"({"assets": [{"id": "t/timer", "type": "MS_Timer"}]})"},
         {"registry.json", R"({"template": "t/registry", "objects": [{"name": "Registry", "components": {
           "GameDataManager": {"baseMachineMultiply": ["t/timer"], "normalTopMachineStates": [null]}}}]})"}});
    std::string lines;
    for (const auto& line : report.Lines()) lines += line + "\n";
    // The path in the message names the field and the index of the faulty entry, here entry 0 of
    // each list.
    EXPECT_NE(lines.find("/baseMachineMultiply/0: the first state of the multi-lane list"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("/normalTopMachineStates/0: a state list holds no null"), std::string::npos)
        << lines;
}

}  // namespace
}  // namespace Brimvale
