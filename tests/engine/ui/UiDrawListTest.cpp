#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

TEST(UiDrawList, NestedCanvasIsDrawnByItsOwnSortingOrder) {
    UiTestScene ui;
    Image& panel = ui.Panel("panel", 0, 0, 100, 100);
    GameObject& popupRoot = ui.scene.CreateObject("popup", &ui.canvas.transform());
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
    EXPECT_EQ(items[0].screenRect, (Rect{50, 100, 300, 400})) << "pivot at the bottom-left stays put";
    EXPECT_EQ(items[0].screenScale, Vector2(1, 1));
    EXPECT_EQ(items[0].color, Rgba(1, 0.5f, 0, 0.25f));
}

TEST(UiDrawList, ButtonStateTintsItsTargetGraphic) {
    UiTestScene ui(540, 960);
    Image& background = ui.Panel("button", 0, 0, 200, 200);
    Image& icon = ui.Panel("icon", 50, 50, 100, 100, &background.transform());
    Button& button = background.gameObject().AddComponent<Button>();
    auto colourOf = [&](const Graphic& g) {
        for (const UiDrawItem& item : ui.events().DrawList())
            if (item.graphic == &g) return item.color;
        return Color(-1);
    };

    EXPECT_EQ(colourOf(background), button.normalColor) << "its own object's graphic by default";
    ui.input.InjectPointerDown(0, {50, 50});
    ui.Step();
    EXPECT_EQ(colourOf(background), button.pressedColor);
    EXPECT_EQ(colourOf(icon), Color(1)) << "only the target is tinted";

    button.targetGraphic = &icon;
    EXPECT_EQ(colourOf(icon), button.pressedColor);
    EXPECT_EQ(colourOf(background), Color(1));

    button.interactable = false;
    EXPECT_EQ(colourOf(icon), button.disabledColor);
}

}  // namespace
}  // namespace engine
