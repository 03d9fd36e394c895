/*
 * Drives a TutorialPanel with two hand-raised events and checks when its content object is
 * visible. The panel shows the content at game start only if the first-tutorial event came before
 * it, and hides it again after a delay measured in scene steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "src/core/GameEventSO.h"
#include "src/game/tutorials/TutorialPanel.h"
#include "tests/common/Frames.h"

namespace Brimvale {
namespace {

struct Overlay : ::testing::Test {
    engine::Scene scene;
    GameEventSO gameStart, firstTutorialShowed;
    // Must stay below scene, because members initialise in declaration order and this one calls
    // CreateObject.
    engine::GameObject& content = scene.CreateObject("Content");
    TutorialPanel* panel = nullptr;

    void SetUp() override {
        engine::GameObject& object = scene.CreateObject("TutorialPanel");
        // Kept inactive while the panel is wired, so it first becomes active with its content and
        // both events in place.
        object.SetActive(false);
        panel = &object.AddComponent<TutorialPanel>();
        panel->content = content;
        panel->onGameStart = &gameStart;
        panel->onFirstTutorialShowed = &firstTutorialShowed;
        object.SetActive(true);
    }
    void Seconds(float seconds) {
        for (int frame = 0; frame < testing_support::FramesIn(seconds); ++frame) scene.Step(1.0f / 60.0f);
    }
};

TEST_F(Overlay, ShowsItsContentForAMomentOnlyInALevelWhereAFirstTutorialWasShown) {
    EXPECT_FALSE(content.ActiveSelf()) << "hidden from the start";
    gameStart.Raise();
    EXPECT_FALSE(content.ActiveSelf()) << "no first tutorial yet";

    firstTutorialShowed.Raise();
    EXPECT_TRUE(panel->thisTutorialLevel);
    gameStart.Raise();
    EXPECT_TRUE(content.ActiveSelf());
    // The two waits bracket the delay: still visible after 0.9 seconds, gone after 1.1 in total.
    Seconds(0.9f);
    EXPECT_TRUE(content.ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(content.ActiveSelf()) << "gone after skipTutorialDuration";

    scene.DestroyImmediate(panel->gameObject());
    EXPECT_EQ(gameStart.ListenerCount(), 0u);
    EXPECT_EQ(firstTutorialShowed.ListenerCount(), 0u);
}

}  // namespace
}  // namespace Brimvale
