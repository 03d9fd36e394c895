/*
 * These tests drive a pancake machine whose unlocked slots each get a production lane, and check
 * how lanes start, grow, finish and report. A tap starts a lane, simulated time moves it on, and
 * the finished product passes from the lane to the slot with the same index. Lanes share one
 * machine, so its pulse and steam depend on all of them together. PlayWithSlots has to run before
 * a test looks at a lane.
 */
#include "src/game/production/MS_BaseProducerMultiply.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "src/game/customers/WorldFillSprite.h"
#include "src/game/production/MiniTimer.h"
#include "src/game/production/ProductClicker.h"
#include "src/game/production/ScaleAnimation.h"
#include "tests/src/game/production/ProductionFixture.h"

namespace Brimvale::production_test {
namespace {

// Lane and Active go through producer, which stays null until PlayWithSlots has run, so call that
// first in every new test.
struct MultiLane : ProductionFixture {
    ProductMachine& pancake = Machine("Pancake");
    MS_BaseProducerMultiply* producer = nullptr;
    std::vector<ProductMachineType> produced;
    std::vector<ProductMachineType> started;

    void PlayWithSlots(int unlocked) {
        // The slot count must be in place before Play, because the number of lanes is settled
        // while the machines are set up.
        pancake.currentOption().totalUnlockedSlots = unlocked;
        Play();
        producer = pancake.GetPancakeBaseProducerMultiply();
        // The coffee machine announces its own products; only the pancake machine's count here.
        tutorials->OnGradientProduced.Add([this](ProductMachineType type) {
            // The handlers stay attached for the whole test, so produced and started add up over
            // all runs in it.
            if (type == ProductMachineType::Pancake) produced.push_back(type);
        });
        // Unlike the list above, this one takes events from any machine, so the counts hold only
        // while no other machine raises this event.
        tutorials->OnGradientStarted.Add([this](ProductMachineType type) { started.push_back(type); });
    }
    // Dereferences without a check: an index past the unlocked slots gives null, so keep to lanes
    // that exist.
    ProductionData& Lane(int index) { return *producer->GetProductionDataByIndex(index); }
    std::vector<bool> Active() {
        std::vector<bool> active;
        for (const auto& lane : producer->ProductionDatas()) active.push_back(lane->IsActive);
        return active;
    }
};

TEST_F(MultiLane, EachTapStartsTheLowestIdleLaneAndAFullMachineIgnoresTaps) {
    PlayWithSlots(3);
    ASSERT_EQ(producer->ProductionDatas().size(), 3u);
    pancake.OnClicked();
    pancake.OnClicked();
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, false}));
    pancake.OnClicked();
    pancake.OnClicked();  // every lane produces
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));
    // Four taps but three products: the fourth tap finds no idle lane and creates nothing.
    EXPECT_EQ(Products("Pancake").size(), 3u);
    EXPECT_EQ(started.size(), 3u);

    // A pancake takes 2 s, so 2.2 s finishes all three lanes, which were started in the same
    // frame.
    Seconds(2.2f);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    pancake.OnClicked();  // every lane holds a finished pancake
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Products("Pancake").size(), 3u);

    // The pancake of lane 1 is tapped away; the next tap restarts that lane.
    pancake.slotsList[1].Reset();
    // Lanes 0 and 2 still hold their pancakes, so lane 1 is the lowest one free to start and the
    // result is {false, true, false}.
    Lane(1).OnSentToPlate = true;
    pancake.OnClicked();
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(pancake.slotsList[1].isBusy);
}

TEST_F(MultiLane, ALaneGrowsItsProductAndFillsItsDialOverTheProductionTime) {
    PlayWithSlots(1);
    ProductionData& lane = Lane(0);
    EXPECT_FALSE(lane.MiniTimer->gameObject().ActiveSelf()) << "hidden until the lane produces";
    EXPECT_NEAR(
        glm::distance(lane.MiniTimer->transform().Position(),
                      pancake.slotsList[0].Clicker().transform().Position() + engine::Vector3(0, 1, 0)),
        0.0f, 1e-5f);
    pancake.OnClicked();
    EXPECT_TRUE(lane.MiniTimer->gameObject().ActiveSelf());
    // Taken while the lane is running, because a finished lane gives up its reference to the
    // product.
    ProductOrder* product = lane.ProductOrder.Get();
    ASSERT_NE(product, nullptr);
    // The product starts at scale zero and grows with the lane's progress, so it exists from the
    // tap on but is not yet visible.
    EXPECT_EQ(product->transform().LocalScale(), engine::Vector3(0.0f));
    EXPECT_EQ(product->transform().Parent(), &pancake.transform());

    Seconds(1.0f);
    // 1 s of a 2 s run is one half, for the dial and for the product's scale alike.
    EXPECT_NEAR(lane.MiniTimer->fillImage->FillAmount(), 0.5f, 1e-3f);
    EXPECT_NEAR(product->transform().LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(product->transform().LocalScale().z, 0.5f, 1e-3f);
    // The slot cannot be tapped until its product is finished.
    EXPECT_FALSE(pancake.slotsList[0].Clicker().SphereCollider()->Enabled());
}

TEST_F(MultiLane, AFinishedLaneOpensItsSlotAndHoldsTheBaseIngredient) {
    PlayWithSlots(2);
    pancake.OnClicked();
    // Kept so that the slot can be shown to receive this very object, not a new one.
    ProductOrder* product = Lane(0).ProductOrder.Get();
    Seconds(2.1f);
    const ProductionData& lane = Lane(0);
    const ProductMachineSlot& slot = pancake.slotsList[0];
    EXPECT_FALSE(lane.IsActive);
    EXPECT_TRUE(lane.ProductOrder.IsEmpty());
    EXPECT_FLOAT_EQ(lane.CurrentTime, 0.0f);
    EXPECT_FALSE(lane.MiniTimer->gameObject().ActiveSelf());
    EXPECT_EQ(slot.productOrder.Get(), product);
    EXPECT_TRUE(slot.isOccupied);
    EXPECT_FALSE(slot.isBusy);
    EXPECT_TRUE(slot.Clicker().SphereCollider()->Enabled());
    EXPECT_EQ(lane.AddedIngredients, (std::vector<const IngredientSO*>{Ingredient("pancake")}));
    EXPECT_FALSE(lane.OnSentToPlate);
    // 2 is the product template's own price and 14 the machine option's.
    EXPECT_FLOAT_EQ(product->productPrice, 2.0f + 14.0f);
    EXPECT_EQ(pancake.GetEmptySlot(), &pancake.slotsList[1]);
}

TEST_F(MultiLane, OnlyTheLastLaneToFinishStopsThePulseAndTheParticles) {
    PlayWithSlots(2);
    auto* steam = pancake.particleSystem.Get();
    pancake.OnClicked();
    EXPECT_EQ(pancake.ScaleAnimation().State(), ScaleAnimation::AnimState::Increase);
    EXPECT_TRUE(steam->EmissionEnabled());
    // Starting lane 1 a second after lane 0 keeps the two finishes apart, so the first can be seen
    // while the other still runs.
    Seconds(1.0f);
    pancake.OnClicked();
    // The start event is raised for each lane, even when the machine is already pulsing.
    EXPECT_EQ(started,
              (std::vector<ProductMachineType>{ProductMachineType::Pancake, ProductMachineType::Pancake}));

    Seconds(1.1f);  // lane 0 done, lane 1 half way
    EXPECT_EQ(Active(), (std::vector<bool>{false, true}));
    EXPECT_EQ(produced.size(), 1u) << "only the lane's own event";
    EXPECT_NE(pancake.ScaleAnimation().State(), ScaleAnimation::AnimState::FixingScale);
    EXPECT_TRUE(steam->EmissionEnabled());

    // Lane 1 has now run 2.1 s of its 2 s and is the last to finish.
    Seconds(1.0f);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false}));
    // Lane 0 added one event and lane 1 adds two, which makes three. A listener that counts
    // products by this event would count one too many.
    EXPECT_EQ(produced.size(), 3u) << "the last lane: once for the idle machine, once for the lane";
    EXPECT_EQ(pancake.ScaleAnimation().State(), ScaleAnimation::AnimState::FixingScale);
    EXPECT_FALSE(steam->EmissionEnabled());
}

TEST_F(MultiLane, LanesAreRegisteredWithTheLevelsPlateControllerInSlotOrder) {
    PlayWithSlots(9);  // more than the five slots: one lane per slot
    ASSERT_EQ(producer->ProductionDatas().size(), 5u);
    // Machine by machine: the griddle's five, then the fryer's one behind it.
    ASSERT_EQ(plates->PancakeSlots.size(), 6u);
    EXPECT_EQ(plates->PancakeSlots[5]->ProductMachine.Get(), &Machine("Fryer"));
    for (int i = 0; i < 5; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The addresses are compared: the plate controller points at the producer's own lanes, so
        // a change to a lane is seen from both sides.
        EXPECT_EQ(plates->PancakeSlots[index], &Lane(i));
        EXPECT_EQ(Lane(i).Index, i);
        EXPECT_EQ(Lane(i).ProductMachineSlot, &pancake.slotsList[index]);
        EXPECT_EQ(Lane(i).ProductMachine.Get(), &pancake);
        EXPECT_EQ(Lane(i).state, producer);
    }
    EXPECT_TRUE(pancake.LockImages().empty());
}

TEST_F(MultiLane, LaneDurationIsFixedWhenTheLanesAreMade) {
    // Applied before the lanes exist, this takes the run from 2 s to 1 s, and the lane takes over
    // the producer's value.
    pancake.currentOption().ApplyUpgradeProduceTime(2.0f);
    PlayWithSlots(1);
    EXPECT_FLOAT_EQ(producer->TotalProductionTime(), 1.0f);
    EXPECT_FLOAT_EQ(Lane(0).TotalProductionTime(), 1.0f);
    pancake.OnClicked();
    Seconds(1.1f);
    EXPECT_FALSE(Lane(0).IsActive);
}

}  // namespace
}  // namespace Brimvale::production_test
