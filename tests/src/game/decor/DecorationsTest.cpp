// The café's decorations on the real game scene and content: bought with gold in one
// transaction, kept in the save, and their effects on every level's play from its start.
#include <gtest/gtest.h>

#include <string>

#include "src/core/CampaignProgress.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/decor/CafeDecorations.h"
#include "src/game/decor/DecorationEffects.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/game/waiters/WaiterController.h"
#include "tests/common/GameWorld.h"
#include "tests/common/TutorialsSeen.h"

namespace Brimvale {
namespace {

struct Decorations : ::testing::Test {
    testing_support::GameWorld world;

    LevelManager& Manager() { return LevelManager::Require(); }
    Level& Current() { return *Manager().currentLevel; }
    static const DecorationSO& Named(const std::string& id) {
        const DecorationSO* decoration = CafeDecorations::ById(id);
        if (!decoration) throw std::runtime_error("no " + id);
        return *decoration;
    }
    // A level without the board, in play.
    void Play() {
        testing_support::MarkTutorialsSeen();
        SaveLoadManager::SetLevel(1);
        world.BuildGameScene();
        world.Seconds(2.0f);
        ASSERT_EQ(Manager().State(), LevelManager::LevelStates::LevelPlaying);
    }
};

TEST_F(Decorations, EachStageHasEightOrMoreWithAPriceAndAListedEffect) {
    world.BuildGameScene();
    for (const int stage : {0, 1}) {
        const auto offered = CafeDecorations::OfStage(stage);
        EXPECT_GE(offered.size(), 8u) << "stage " << stage;
        for (const DecorationSO* decoration : offered) {
            EXPECT_GT(decoration->price, 0.0f) << decoration->AssetId();
            EXPECT_FALSE(decoration->whatItDoes.empty()) << decoration->AssetId();
        }
    }
}

TEST_F(Decorations, ABuyPaysOnceAndKeepsThePieceOrTakesNothing) {
    Play();
    const DecorationSO& fern = Named("decorations/parlour_fern");
    const DecorationSO& cake = Named("decorations/conservatory_cake_stand");
    SaveLoadManager::SetMoney(fern.price + 10.0f);
    EXPECT_EQ(CafeDecorations::Buy(fern), CafeDecorations::Purchase::Bought);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 10.0f);
    EXPECT_TRUE(CampaignProgress::Owns(fern.AssetId()));
    SaveLoadManager::SetMoney(5000.0f);
    EXPECT_EQ(CafeDecorations::Buy(fern), CafeDecorations::Purchase::AlreadyOwned);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), 5000.0f);
    SaveLoadManager::SetMoney(cake.price - 1.0f);
    EXPECT_EQ(CafeDecorations::Buy(cake), CafeDecorations::Purchase::NotEnoughGold);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMoney(0.0f), cake.price - 1.0f);
    EXPECT_FALSE(CafeDecorations::IsOwned(cake));
}

// Every owned decoration counts in every level, from its first second: the guests the level
// sends wait longer and tip more, its clock starts longer, its combo lasts longer, its waiters
// walk faster, and the same level without them plays as authored.
TEST_F(Decorations, TheirEffectsAreOnEveryLevelFromItsStart) {
    for (const char* id :
         {"decorations/parlour_fern", "decorations/parlour_window_boxes", "decorations/parlour_clock",
          "decorations/parlour_bunting", "decorations/parlour_rug"})
        CampaignProgress::AddDecoration(id);
    Play();
    const DecorationEffects effects = DecorationEffects::Owned();
    EXPECT_FLOAT_EQ(effects.patienceShare, 0.04f);
    EXPECT_FLOAT_EQ(effects.extraSeconds, 2.0f);
    const Level& authored = *Manager().levels[1];
    const Level& level = Current();
    // Under 2 s of play have run: only the clock's 2 extra seconds keep it above the authored time.
    EXPECT_GT(level.GetRemainTime(), authored.levelOptions.levelTime);
    EXPECT_LT(level.GetRemainTime(), authored.levelOptions.levelTime + 2.0f);
    const CustomerWaitTimeOptions& base = Manager().customerWaitTimeOptions;
    const CustomerWaitTimeOptions& guests = level.customerController->customerWaitTimeOptions;
    EXPECT_NEAR(guests.waitTimeTotal, base.waitTimeTotal * 1.04f, 1e-3f);
    EXPECT_NEAR(guests.tipAmounts.back(), base.tipAmounts.back() * 1.08f, 1e-4f);
    EXPECT_NEAR(Current().GetLevelComboMechanic().comboTime,
                const_cast<Level&>(authored).GetLevelComboMechanic().comboTime + 1.0f, 1e-4f);
    EXPECT_NEAR(level.waiterController->waiterOptions.waiterMoveSpeed,
                authored.waiterController->waiterOptions.waiterMoveSpeed * 1.04f, 1e-3f);
}

}  // namespace
}  // namespace Brimvale
