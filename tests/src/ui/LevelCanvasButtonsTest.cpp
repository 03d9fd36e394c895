// Every button of the level canvas answers a press with "UIClick" and a light vibration:
// the panels' own buttons through ButtonClick, the popups' through their handlers — and a
// panel shown a second time still has its buttons' feedback.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "src/game/level/Level.h"
#include "src/services/ButtonClick.h"
#include "src/ui/LevelCompletedLocal.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

struct LevelCanvasButtons : HudWorld {
    std::size_t Clicks() {
        const auto clips = PlayedClips();
        return static_cast<std::size_t>(std::count(clips.begin(), clips.end(), "UIClick"));
    }
};

TEST_F(LevelCanvasButtons, EachButtonCarriesItsFeedbackOrBelongsToAPopupThatGivesIt) {
    world.BuildGameScene();
    world.Step();
    // The popups' buttons give the feedback in their handlers, before their actions.
    const std::set<std::string> popupButtons{"RestartButton", "ContinueButton", "NextButton",
                                             "FullscreenButton", "MapButton"};
    for (engine::Button* button : world.scene().FindObjectsOfType<engine::Button>(true)) {
        const engine::GameObject& object = button->gameObject();
        const bool inPopup = object.transform().Parent() && object.transform().Parent()->Parent() &&
                             (object.transform().Parent()->Parent()->gameObject().Name() == "SettingsPanel" ||
                              object.transform().Parent()->Parent()->gameObject().Name() == "GiftPanel") &&
                             popupButtons.contains(object.Name());
        EXPECT_TRUE(inPopup || object.GetComponent<ButtonClick>()) << object.Name() << " gives no feedback";
    }
}

TEST_F(LevelCanvasButtons, TheCompletedPanelsNextButtonClicksOnEveryShowing) {
    Play();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Current().CheatLevelCompleted();
        world.Seconds(LevelManager::kCompletedPanelDelay + 0.1f);
        auto& panel = *Canvas().levelCompletePanel->GetComponent<LevelCompletedLocal>();
        ASSERT_TRUE(Shown(panel));
        const std::size_t clicks = Clicks(), vibrations = Vibrations();
        Tap(*panel.nextLevelButton);
        EXPECT_EQ(Clicks(), clicks + 1) << "showing " << attempt + 1;
        EXPECT_EQ(Vibrations(), vibrations + 1) << "showing " << attempt + 1;
        // On into the next level, through its board.
        if (!Current().levelOptions.skipUpgradePart) Manager().SkipUpgradeSelectedPhase();
        world.Seconds(1.2f);
    }
}

}  // namespace
}  // namespace Brimvale::hud_test
