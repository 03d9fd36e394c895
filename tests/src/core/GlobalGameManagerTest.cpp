/*
 * Checks that the game manager's level and sub-level operations raise the right event and only
 * then touch isGameEnded. The manager finds the bus in the scene by itself, so one test subscribes
 * to that bus and watches, while the other supplies scenes in which raising must fail.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "src/core/GlobalGameManager.h"
#include "tests/src/core/EventBusFixture.h"

namespace Brimvale {
namespace {

class GlobalGameManagerTest : public testing_support::EventBusFixture {
protected:
    ::GameManager manager;
};

TEST_F(GlobalGameManagerTest, EachOperationRaisesItsEventAndThenSetsTheEndedFlag) {
    using T = GameEventType;
    struct Case {
        // The operations are const although they change the flag, so they can be called through a
        // const pointer to the asset.
        void (::GameManager::*operation)() const;
        GameEventType event;
        bool endedBefore;
        bool endedAfter;
    };
    // Level operations start from the opposite of their result, so the change is visible:
    // StartLevel goes from true to false. Sub-level operations must leave the flag as it was.
    const Case cases[] = {
        {&::GameManager::StartLevel, T::LevelStart, true, false},
        {&::GameManager::CompleteLevel, T::LevelCompleted, false, true},
        {&::GameManager::FailLevel, T::LevelFailed, false, true},
        {&::GameManager::StartSubLevel, T::SubLevelStart, true, true},
        {&::GameManager::CompleteSubLevel, T::SubLevelCompleted, false, false},
        {&::GameManager::FailSubLevel, T::SubLevelFailed, true, true},
    };
    // Every raise records its type and the flag as the listeners see it.
    std::vector<std::pair<GameEventType, bool>> heard;
    // Every type is subscribed before an operation runs, so an extra event would give heard a
    // second entry.
    for (const Case& c : cases) {
        const GameEventType type = c.event;
        Bus().Subscribe(type, GameEventCallback<>(
                                  [&heard, type, this] { heard.emplace_back(type, manager.IsGameEnded()); }));
    }
    for (const Case& c : cases) {
        heard.clear();
        manager.isGameEnded = c.endedBefore;
        (manager.*c.operation)();
        EXPECT_EQ(heard, (std::vector<std::pair<GameEventType, bool>>{{c.event, c.endedBefore}}))
            << ToString(c.event) << ": only its event, raised before the flag changes";
        EXPECT_EQ(manager.IsGameEnded(), c.endedAfter) << ToString(c.event);
    }
}

TEST(GlobalGameManager, AFailedRaiseLeavesTheFlagAlone) {
    engine::Scene scene;
    // This bus has no event rows, so it is found but has nothing to raise.
    scene.CreateObject("Bus").AddComponent<EventManager>();
    ::GameManager manager;
    manager.isGameEnded = false;
    EXPECT_THROW(manager.CompleteLevel(), GameEventError);
    EXPECT_FALSE(manager.IsGameEnded());
    scene.Clear();
    EXPECT_THROW(manager.FailLevel(), std::logic_error) << "no bus in the scene";
    EXPECT_FALSE(manager.IsGameEnded());
}

}  // namespace
}  // namespace Brimvale
