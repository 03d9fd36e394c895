// The "hud" dump section read off the real level canvas.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "src/game/level/Level.h"
#include "src/ui/HudDump.h"
#include "src/ui/ScreenSpaceTextPanel.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Reads the JSON that HudSection builds from a scene and checks it against panels and labels first
// put into a known state. A label's key is its object path from the scene root, so the constants
// here spell out the canvas hierarchy and must follow it when an object is renamed or moved. The
// section is a snapshot, so a check made after a change has to call Section() again. Lookups fall
// back to kMissing, which turns an absent label into a readable mismatch.
constexpr const char* kTimer = "Managers/Canvas/InGamePanel/TopBar/TimerBadge/TimerText";
constexpr const char* kLevel = "Managers/Canvas/InGamePanel/TopBar/LevelBadge/LevelText";
const std::string kMissing = "(not shown)";

struct HudDump : HudWorld {
    nlohmann::json Section() { return HudSection(world.scene()); }
};

TEST_F(HudDump, ShowsThePlayingPanelsAndOnlyTheLabelsOnScreen) {
    EXPECT_TRUE(Section().is_null()) << "no level manager yet";
    Play(1);
    HoldTheLevel();
    world.Seconds(2.0f);
    // With the clock stopped the label shows exactly the value set next: 95.5 s holds 95 whole
    // seconds, which is 1 minute and 35 seconds, hence "01:35".
    Current().EnabledTimer = false;
    Current()._remainTime = 95.5f;
    world.Step();

    const nlohmann::json hud = Section();
    // hud is const, and operator[] on a const json must not be given an absent key, so the test
    // has to stop here if either one is missing.
    ASSERT_TRUE(hud.contains("panels") && hud.contains("texts")) << hud;
    EXPECT_EQ(hud["panels"], (nlohmann::json{{"upgrade", false},
                                             {"inGame", true},
                                             {"screenSpaceText", true},
                                             {"levelComplete", false},
                                             {"levelFailed", false},
                                             {"gift", false},
                                             {"settings", false},
                                             {"map", false},
                                             {"shop", false}}));
    const nlohmann::json& texts = hud["texts"];
    EXPECT_EQ(texts.value(kTimer, kMissing), "01:35");
    EXPECT_EQ(texts.value(kLevel, kMissing), "Level 2");
    // Labels of hidden objects are not on screen: the combo bar before a combo, every
    // other panel.
    EXPECT_FALSE(texts.contains("Managers/Canvas/InGamePanel/ComboBar/ComboText"));
    for (const auto& [path, text] : texts.items())
        EXPECT_TRUE(path.starts_with("Managers/Canvas/InGamePanel/")) << path << " = " << text;

    // A label switched off on a shown object is not on screen either.
    Canvas().inGamePanel->levelText->SetEnabled(false);
    EXPECT_FALSE(Section()["texts"].contains(kLevel));
}

TEST_F(HudDump, FloatingCopiesOfOneLabelAreNumberedAndAWinShowsItsPanel) {
    Play();
    ScreenSpaceTextPanel& floating = *Canvas().screenSpaceTextPanel;
    GoldEarnedText& first = floating.CreateText("+5", engine::Vector3{0.0f, 1.0f, 2.0f}, std::nullopt, 10.0f);
    floating.CreateText("+7", engine::Vector3{1.0f, 1.0f, 2.0f}, std::nullopt, 10.0f);
    // Both copies carry the same object name, so their paths would collide: the first keeps the
    // plain path and the second gets " [2]" after it.
    const std::string copy = "Managers/Canvas/ScreenSpaceTextPanel/" + first.gameObject().Name();
    const nlohmann::json texts = Section()["texts"];
    EXPECT_EQ(texts.value(copy, kMissing), "+5");
    EXPECT_EQ(texts.value(copy + " [2]", kMissing), "+7");

    Current().levelOptions.levelCompletedGold = 50.0f;
    Current().CheatLevelCompleted();
    // Long enough to pass the delay between the win and its panel.
    world.Seconds(3.2f);
    const nlohmann::json hud = Section();
    ASSERT_TRUE(hud.contains("panels") && hud.contains("texts")) << hud;
    EXPECT_EQ(hud["panels"]["levelComplete"], true);
    EXPECT_EQ(hud["texts"].value("Managers/Canvas/LevelCompletePanel/Card/RewardText", kMissing), "+50");
}

}  // namespace
}  // namespace Brimvale::hud_test
