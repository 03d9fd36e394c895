// The diner's first-time hints on the real game scene: the grill's line when the diner's
// every-machine level starts, the first burnt chips' line over them until the fryer is
// tapped, and a kind of guest introduced by its own line the first time one sits down.
#include <gtest/gtest.h>

#include "src/game/counter/PlateController.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/GuestKindSO.h"
#include "src/game/orders/ProductionData.h"
#include "src/game/tutorials/TT_BurntHint.h"
#include "src/ui/TutorialTextInfo.h"
#include "tests/common/TutorialsSeen.h"
#include "tests/src/game/tutorials/TutorialWorld.h"

namespace Brimvale::tutorial_test {
namespace {

using M = ProductMachineType;
using T = TutorialType;

struct DinerHints : TutorialWorld {
    const TutorialTextInfo& Box() { return *Overlay().TutorialTextInfo; }
    bool LineShows() { return Box().gameObject().ActiveInHierarchy(); }
    // A player past every lesson, in the diner.
    void PlayDiner(std::initializer_list<T> alsoSeen = {}) {
        std::vector<T> seen{T::FirstCoffeeClick,  T::FirstPancakeClick,  T::FirstPancakeProductClick,
                            T::FirstDippingClick, T::FirstToppingsClick, T::FirstUpgrade,
                            T::FirstUpgradeMerge, T::FirstHoneyClick};
        seen.insert(seen.end(), alsoSeen);
        engine::PlayerPrefs::SetString(TutorialManager::SaveKey, TutorialWrapper{seen}.ToJson());
        testing_support::MarkFirstBoardDone();
        Play({"levels/level_diner_serving"});
    }
    bool StoredHas(T type) {
        return Stored().find(std::to_string(static_cast<int>(type))) != std::string::npos;
    }
};

TEST_F(DinerHints, TheGrillSaysWhatItIsForWhenTheDinerFirstOpens) {
    PlayDiner();
    ASSERT_TRUE(LineShows());
    EXPECT_EQ(Box().fullText, "The grill! Tap it to cook a burger");
    EXPECT_TRUE(StoredHas(T::HamburgerHint));
    EXPECT_FALSE(StoredHas(T::CokeHint)) << "one hint at a time: the fountain's waits for the next level";
}

TEST_F(DinerHints, TheFirstBurntChipsAreShownUntilTheFryerIsTapped) {
    PlayDiner({T::HamburgerHint, T::CokeHint, T::CheeseHint, T::PotatoChipsHint, T::BarbecueSauceHint,
               T::HurriedGuestHint, T::RelaxedGuestHint, T::BigEaterHint, T::CriticHint});
    Orders({"recipes/coke"});  // nobody wants the chips: they burn
    Tap(M::PotatoChips);
    ASSERT_TRUE(Until([&] { return Current().plateController->PancakeSlots.back()->IsBurned; }, 12.0f));
    world.Step();
    ASSERT_TRUE(LineShows());
    EXPECT_EQ(Box().fullText, TT_BurntHint::kText);
    EXPECT_TRUE(StoredHas(T::BurntFoodHint));
    Tap(M::PotatoChips);
    EXPECT_FALSE(Box().gameObject().ActiveSelf());
}

TEST_F(DinerHints, AKindOfGuestIsIntroducedByItsOwnLineTheFirstTimeOneSitsDown) {
    PlayDiner({T::HamburgerHint, T::CokeHint, T::CheeseHint, T::PotatoChipsHint, T::BarbecueSauceHint});
    const GuestKindSO* critic = world.content().Get<GuestKindSO>("guests/critic");
    ASSERT_NE(critic, nullptr);
    Current().customerController->guestKinds = {{critic, 1.0f}};
    Orders({"recipes/coke"});
    ASSERT_TRUE(Until([&] { return LineShows(); }, 15.0f));
    EXPECT_EQ(Box().fullText, critic->introText);
    EXPECT_TRUE(StoredHas(T::CriticHint));
    EXPECT_FALSE(StoredHas(T::HurriedGuestHint)) << "each kind when it first comes";

    // Serving goes on: the next cola landing on its plate puts the line away.
    ProductMachine& fountain = Machine(M::Coke);
    ASSERT_TRUE(Until([&] { return fountain.slotsList.front().isOccupied; }, 4.0f));
    world.Seconds(0.2f);
    TapFirstSlot(M::Coke);
    world.Seconds(0.6f);
    EXPECT_FALSE(Box().gameObject().ActiveSelf());
}

}  // namespace
}  // namespace Brimvale::tutorial_test
