/*
 * Checks the flat list of items the UI draws, fetched through EventSystem::DrawList. Each item
 * pairs a graphic with its canvas, screen rect, scale and final colour, and the list's order is
 * the drawing order. The tests cover canvas sorting, conversion from canvas units to pixels and
 * button tinting. The last one compares the list's layout with RectTransform's own answers, and
 * the hit targets with the draw list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

TEST(UiDrawList, NestedCanvasIsDrawnByItsOwnSortingOrder) {
    UiTestScene ui;
    Image& panel = ui.Panel("panel", 0, 0, 100, 100);
    GameObject& popupRoot = ui.scene.CreateObject("popup", &ui.canvas.transform());
    // The popup is created before "later" under the same parent, so hierarchy order alone would
    // draw it second; its sorting order moves its panel to the end.
    popupRoot.AddComponent<Canvas>().sortingOrder = 5;
    Image& popupPanel = ui.Panel("popup panel", 0, 0, 100, 100, &popupRoot.transform());
    Image& later = ui.Panel("later", 0, 0, 100, 100);

    const auto items = ui.events().DrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &panel);
    EXPECT_EQ(items[1].graphic, &later);
    EXPECT_EQ(items[2].graphic, &popupPanel);
    EXPECT_EQ(items[2].canvas, popupRoot.GetComponent<Canvas>());
}

TEST(UiDrawList, ItemsCarryScreenRectScaleAndColour) {
    UiTestScene ui(540, 960);
    Image& image = ui.Panel("image", 100, 200, 300, 400);
    image.transform().SetLocalScale({2, 2, 1});
    image.SetColor(Rgba(1, 0.5f, 0, 0.25f));
    const auto items = ui.events().DrawList();
    ASSERT_EQ(items.size(), 1u);
    // On this screen a canvas unit is half a pixel, so the corner (100, 200) lands at (50, 100).
    // The local scale of 2 cancels the half, giving a screen scale of 1 and a size of 300 × 400.
    EXPECT_EQ(items[0].screenRect, (Rect{50, 100, 300, 400})) << "pivot at the bottom-left stays put";
    EXPECT_EQ(items[0].screenScale, Vector2(1, 1));
    EXPECT_EQ(items[0].color, Rgba(1, 0.5f, 0, 0.25f));
}

TEST(UiDrawList, ButtonStateTintsItsTargetGraphic) {
    UiTestScene ui(540, 960);
    Image& background = ui.Panel("button", 0, 0, 200, 200);
    Image& icon = ui.Panel("icon", 50, 50, 100, 100, &background.transform());
    Button& button = background.gameObject().AddComponent<Button>();
    // Builds a fresh list on every call, so each check sees the button's current state. The -1
    // colour marks a graphic that isn't in the list.
    auto colourOf = [&](const Graphic& g) {
        for (const UiDrawItem& item : ui.events().DrawList())
            if (item.graphic == &g) return item.color;
        return Color(-1);
    };

    EXPECT_EQ(colourOf(background), button.normalColor) << "its own object's graphic by default";
    // The point is in screen pixels. At half scale the background covers 0 to 100 and the icon 25
    // to 75, so the press falls on both. The injected input takes effect only in the Step that
    // follows.
    ui.input.InjectPointerDown(0, {50, 50});
    ui.Step();
    EXPECT_EQ(colourOf(background), button.pressedColor);
    EXPECT_EQ(colourOf(icon), Color(1)) << "only the target is tinted";

    // No Step from here on: a new target or a disabled button must show in the next list built,
    // and disabled wins over the press that is still held.
    button.targetGraphic = &icon;
    EXPECT_EQ(colourOf(icon), button.pressedColor);
    EXPECT_EQ(colourOf(background), Color(1));

    button.interactable = false;
    EXPECT_EQ(colourOf(icon), button.disabledColor);
}

// The list lays each canvas out top-down; every element must land exactly where its own
// RectTransform, climbing to its canvas, says it is.
TEST(UiDrawList, TopDownLayoutGivesEachElementItsOwnRectAndScale) {
    UiTestScene ui(720, 1080);  // not the reference aspect, so the scale factor is uneven
    Image& stretched = ui.Panel("stretched", 0, 0, 0, 0);
    RectTransform& stretchedRect = *stretched.GetComponent<RectTransform>();
    stretchedRect.SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
    stretchedRect.SetSizeDelta({-30, 12});
    stretchedRect.SetPivot({0.3f, 0.6f});
    stretched.transform().SetLocalScale({1.5f, 0.75f, 1});
    // A plain Transform in the middle of the chain: its scale must still reach the elements below
    // it.
    GameObject& bare = ui.scene.CreateObject("no rect transform", &stretched.transform());
    bare.transform().SetLocalScale({0.9f, 1.1f, 1});
    bare.AddComponent<Image>();
    Image& inner = ui.Panel("inner", 33, 47, 120, 80, &bare.transform());
    Image& mirrored = ui.Panel("mirrored", 5, 9, 40, 30, &inner.transform());
    // A negative scale flips the element, so its rect has to come out the same by both routes even
    // when mirrored.
    mirrored.transform().SetLocalScale({-1, 2, 1});
    GameObject& popup = ui.scene.CreateObject("popup", &inner.transform());
    Canvas& popupCanvas = popup.AddComponent<Canvas>();
    // The nested canvas gets a scale mode of its own, to check that layout agrees below a second
    // canvas too.
    popupCanvas.scaleMode = Canvas::ScaleMode::Expand;
    Image& onPopup = ui.Panel("on popup", 70, 90, 50, 60, &popup.transform());
    onPopup.transform().SetLocalScale({1.25f, 1.25f, 1});
    mirrored.raycastTarget = false;

    const auto items = ui.events().DrawList();
    ASSERT_EQ(items.size(), 5u);
    for (const UiDrawItem& item : items) {
        const Transform& t = item.graphic->transform();
        EXPECT_EQ(item.screenRect, RectTransform::ScreenRectOf(t)) << t.gameObject().Name();
        EXPECT_EQ(item.screenScale, RectTransform::ScreenScaleOf(t)) << t.gameObject().Name();
    }
    EXPECT_EQ(items.back().graphic, &onPopup);
    EXPECT_EQ(items.back().canvas, &popupCanvas);

    // Hit targets must be the drawn items in the same order and with the same rects, minus those
    // with raycastTarget off, here "mirrored". Otherwise a press could land on something other
    // than what is seen.
    const auto targets = UiDrawList::CollectHitTargets({&ui.canvas, &popupCanvas});
    std::vector<UiDrawItem> expected;
    for (const UiDrawItem& item : items)
        if (item.graphic->raycastTarget) expected.push_back(item);
    ASSERT_EQ(targets.size(), expected.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].graphic, expected[i].graphic);
        EXPECT_EQ(targets[i].screenRect, expected[i].screenRect);
    }
}

}  // namespace
}  // namespace engine
