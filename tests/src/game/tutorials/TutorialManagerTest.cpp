#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {
namespace {

TEST(TutorialManager, SecondManagerRemovesItselfAndEventsReachTheFirst) {
    engine::Scene scene;
    auto& first = scene.CreateObject("Tutorials").AddComponent<TutorialManager>();
    engine::GameObject& secondObject = scene.CreateObject("Tutorials2");
    auto& second = secondObject.AddComponent<TutorialManager>();
    engine::Ref<engine::GameObject> gone(secondObject);
    EXPECT_EQ(TutorialManager::Instance(), &first);
    int firstCalls = 0, secondCalls = 0;
    first.OnCustomerCame.Add([&] { ++firstCalls; });
    second.OnCustomerCame.Add([&] { ++secondCalls; });
    scene.Step(1.0f / 60.0f);
    EXPECT_FALSE(gone);
    TutorialManager::Instance()->OnCustomerCame.Raise();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

}  // namespace
}  // namespace Brimvale
