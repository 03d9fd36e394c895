// The café with the waiters an ExtraWaiter piece adds: the board's pieces give level 3 two
// and three waiters, created from the raised count at their idle points, and the built-in
// player plays the whole level with them. No plate is ever claimed by two waiters, none
// stands still with a claimed plate for long, and the level is won.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/counter/PlateController.h"
#include "src/game/flow/LevelResultLog.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterController.h"
#include "tests/common/GameWorld.h"
#include "tools/autoplay/AutoPlayer.h"

namespace Brimvale {
namespace {

TEST(ExtraWaiters, TwoAndThreeWaitersServeLevelThreeWithoutSharingAPlate) {
    const struct {
        int pieceLevel;
        std::size_t waiters;
    } cases[] = {{1, 2}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.waiters) + " waiters");
        testing_support::GameWorld world;
        SaveLoadManager::SetLevel(2);
        SaveLoadManager::SetMoney(0.0f);  // nothing to buy: the saved board alone
        engine::PlayerPrefs::SetString(PowerUpController::SaveKey,
                                       R"({"PowerUpSaves":[{"powerUpId":7,"level":)" +
                                           std::to_string(c.pieceLevel) + R"(,"slotIndex":0}]})");
        world.BuildGameScene();
        engine::Scene& scene = world.scene();
        scene.System<AutoPlayer>().Start(11);
        auto& log = scene.System<LevelResultLog>();

        const float idleX[] = {-2.0f, -0.7f, 0.6f};
        std::map<const Waiter*, int> stillWithAPlate;  // frames a waiter has held a claim without moving
        std::map<const Waiter*, engine::Vector3> lastPosition;
        bool checkedStart = false;
        for (int frame = 0; frame < 60 * 200 && log.Results().empty(); ++frame) {
            world.Step();
            const Level& level = *LevelManager::Require().currentLevel;
            const auto& waiters = level.waiterController->Waiters();
            if (waiters.empty()) continue;
            if (!checkedStart) {
                checkedStart = true;
                ASSERT_EQ(waiters.size(), c.waiters);
                for (std::size_t i = 0; i < waiters.size(); ++i)
                    EXPECT_NEAR(waiters[i]->transform().Position().x, idleX[i], 1e-3f) << "waiter " << i;
            }
            std::set<const Waiter*> claimants;
            for (const TreskSlot& slot : level.plateController->treskSlot) {
                const Waiter* claimant = slot.plate.matchedWaiter.Get();
                if (!claimant) continue;
                EXPECT_TRUE(claimants.insert(claimant).second)
                    << "a waiter holds two plates at frame " << frame;
            }
            for (const engine::Ref<Waiter>& ref : waiters) {
                const Waiter* waiter = ref.Get();
                const engine::Vector3 at = waiter->transform().Position();
                const bool claiming = claimants.contains(waiter) || waiter->selectedCustomer;
                stillWithAPlate[waiter] =
                    claiming && lastPosition[waiter] == at ? stillWithAPlate[waiter] + 1 : 0;
                lastPosition[waiter] = at;
                ASSERT_LT(stillWithAPlate[waiter], 60 * 8) << "a waiter stands still with a plate to carry";
            }
        }
        ASSERT_FALSE(log.Results().empty()) << "the level never ended";
        EXPECT_TRUE(log.Results().front().won) << log.Results().front().Line();
    }
}

}  // namespace
}  // namespace Brimvale
