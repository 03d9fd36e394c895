// Floating texts on the real level canvas: placed at a world position as the play camera
// sees it, rising, and gone once their time is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include "engine/math/NumberFormat.h"
#include "engine/render/Camera.h"

#include "src/ui/InGamePanelLocal.h"
#include "src/ui/ScreenSpaceTextPanel.h"
#include "tests/src/ui/HudWorld.h"

namespace Brimvale::hud_test {
namespace {

// Creates floating texts through the level canvas's text panel and compares their screen position,
// movement, lifetime and visible runs with expected values. Positions are checked on the frame of
// creation, before a step can move the text. The later tests advance the world in frames of 1/60 s
// and read the text again through the reference they kept. The expected point comes from the
// manager's main camera, so a scene must be in play before a test asks for it.
struct FloatingText : HudWorld {
    ScreenSpaceTextPanel& Panel() { return *Canvas().screenSpaceTextPanel; }
    // Projects with the play camera and drops the depth, because a text's screen position has two
    // coordinates.
    engine::Vector2 Seen(engine::Vector3 point) {
        const engine::Vector3 p = Manager().MainCamera->WorldToScreenPoint(point);
        return {p.x, p.y};
    }
    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }
};

TEST_F(FloatingText, StartsWhereTheCameraSeesTheWorldPosition) {
    Play();
    ASSERT_TRUE(Shown(Panel())) << "on from the start of the scene";
    const engine::Vector3 seat{1.5f, 1.0f, 2.0f};
    GoldEarnedText& plain = Panel().CreateText("plain", seat, std::nullopt, 1.0f);
    ExpectNear(plain.rect->ScreenPosition(), Seen(seat));
    EXPECT_EQ(&plain.transform().Parent()->gameObject(), &Panel().gameObject());
    EXPECT_EQ(plain.text->GetText(), "plain");
    EXPECT_FLOAT_EQ(plain.duration, 1.0f);

    // The optional vector is an offset added after projection, in screen units: 10 to the right
    // and 20 down, whatever the distance of the world point.
    GoldEarnedText& moved = Panel().CreateText("moved", seat, engine::Vector3(10.0f, -20.0f, 0.0f), 1.0f);
    ExpectNear(moved.rect->ScreenPosition(), Seen(seat) + engine::Vector2(10.0f, -20.0f));

    engine::GameObject& coin = world.scene().CreateObject("Coin");
    coin.transform().SetPosition({-2.0f, 0.5f, 1.0f});
    // This overload takes a transform and must give the same place as passing that transform's
    // position.
    GoldEarnedText& atObject = Panel().CreateText("coin", coin.transform(), std::nullopt, 1.0f);
    ExpectNear(atObject.rect->ScreenPosition(), Seen({-2.0f, 0.5f, 1.0f}));
}

// A payment over the farthest table rises towards the HUD: it must stay below the gold bar
// and the combo label all its life, and so must one that would start above them.
TEST_F(FloatingText, RisingTextsStayBelowTheHud) {
    Play();
    const InGamePanelLocal& hud = *Canvas().inGamePanel;
    // Screen y grows upwards, so a rectangle's y is its lower edge and the smaller of the two is
    // the limit for both elements.
    const float hudBottom =
        std::min(hud.fillImageGold->GetComponent<engine::RectTransform>()->GetScreenRect().y,
                 hud.comboBar->GetComponent<engine::RectTransform>()->GetScreenRect().y);
    const engine::Vector3 farTable{2.25f, 2.6f, 8.65f};
    // The second text is pushed 3000 units up, far past the limit, so it has to be held down from
    // its first frame.
    std::vector<engine::Ref<GoldEarnedText>> texts{
        Panel().CreateText("<sprite=0>40", farTable, std::nullopt, 2.0f),
        Panel().CreateText("<sprite=0>40", farTable, engine::Vector3(0.0f, 3000.0f, 0.0f), 2.0f)};
    // 110 frames are about 1.83 s, less than the 2 s duration, so both references are still valid
    // when dereferenced.
    for (int frame = 0; frame < 110; ++frame) {
        for (const auto& text : texts)
            EXPECT_LE((*text).rect->GetScreenRect().Max().y, hudBottom + 0.01f) << "frame " << frame;
        world.Step();
    }
}

TEST_F(FloatingText, RisesAndRemovesItselfAfterItsTimeAndOneFrame) {
    Play();
    GoldEarnedText& created = Panel().CreateText("+tip", engine::Vector3(0.0f), std::nullopt, 0.7f);
    // The reference turns empty once the text is destroyed, whereas `created` would dangle, so
    // later checks go through this one.
    const engine::Ref<GoldEarnedText> text = created;
    const float startY = created.rect->AnchoredPosition().y;
    // 41 frames are 0.683 s, just short of 0.7 s, and the rise over them is linear: speed times
    // 41/60.
    world.Step(41);
    ASSERT_TRUE(text) << "0.68 s";
    EXPECT_NEAR(text->rect->AnchoredPosition().y - startY, text->speed * 41.0f / 60.0f, 0.01f);
    world.Step(3);
    EXPECT_FALSE(text) << "0.73 s";
}

TEST_F(FloatingText, GameLabelsShowTheGoldIconBeforeWholeNumbers) {
    Play();
    const struct {
        std::string label;
        std::string before;
        std::string amount;
    } cases[] = {{engine::Format("<sprite=0>{0:F0}", 12.5f), "", "13"},
                 {engine::Format("+tip<sprite=0>{0:f0}", 3.6f), "+tip", "4"},
                 {engine::Format("+tip<sprite=0>{0:f0}", 2.4f), "+tip", "2"}};
    // Halves round away from zero (12.5 gives 13), and the sprite tag must become a run of its own
    // instead of readable text.
    for (const auto& c : cases) {
        const auto runs =
            Panel().CreateText(c.label, engine::Vector3(0.0f), std::nullopt, 1.0f).text->VisibleRuns();
        std::vector<std::string> shown;
        shown.reserve(runs.size());
        for (const auto& run : runs) shown.push_back(run.isSprite ? "<coin>" : run.text);
        std::vector<std::string> expected;
        // A label that starts with the icon has no leading text run, so an empty prefix adds no
        // expected entry.
        if (!c.before.empty()) expected.push_back(c.before);
        expected.push_back("<coin>");
        expected.push_back(c.amount);
        EXPECT_EQ(shown, expected) << c.label;
        for (const auto& run : runs) {
            if (run.isSprite) {
                EXPECT_EQ(run.spriteIndex, 0);
            }
        }
    }
}

}  // namespace
}  // namespace Brimvale::hud_test
