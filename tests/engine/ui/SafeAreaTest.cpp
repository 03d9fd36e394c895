#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// A 9:19.5 phone with a notch and a home bar: a bar anchored to the top of a safe panel
// sits under the notch, a button anchored to its bottom above the home bar, and both move
// when the safe area changes (a rotation, a new window size); a whole safe screen leaves
// the panel filling it as authored.
TEST(SafeArea, APanelKeepsItsTopAndBottomInsideTheSafeArea) {
    test::UiTestScene ui(1170, 2532);
    RectTransform& panel = ui.Element("Panel", nullptr, 0, 0, 0, 0);
    panel.SetAnchors({0, 0}, {1, 1});
    RectTransform& top = ui.Element("TopBar", &panel.transform(), 0, 0, 200, 100);
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 100});
    RectTransform& bottom = ui.Element("Button", &panel.transform(), 0, 0, 200, 100);
    bottom.SetAnchors({0.5f, 0}, {0.5f, 0});
    bottom.SetPivot({0.5f, 0});
    Screen& screen = ui.scene.System<Screen>();
    screen.SetSafeArea({0, 102, 1170, 2289});
    panel.gameObject().AddComponent<SafeArea>();
    ui.Step();
    const struct {
        const char* what;
        PixelRect safe;
    } steps[] = {{"notch and home bar", {0, 102, 1170, 2289}},
                 {"a deeper notch", {0, 102, 1170, 2200}},
                 {"a whole safe screen", {0, 0, 1170, 2532}}};
    for (const auto& s : steps) {
        screen.SetSafeArea(s.safe);
        ui.Step();
        EXPECT_NEAR(top.GetScreenRect().Max().y, static_cast<float>(s.safe.y + s.safe.height), 0.01f)
            << s.what;
        EXPECT_NEAR(bottom.GetScreenRect().y, static_cast<float>(s.safe.y), 0.01f) << s.what;
        EXPECT_NEAR(top.GetScreenRect().width, 1170.0f, 0.01f) << s.what;
    }
}

TEST(SafeArea, TheScreenKeepsTheSafeAreaInsideItAndResetsItWithItsSize) {
    Screen screen;
    screen.SetSize(1000, 2000);
    screen.SetSafeArea({-10, 50, 1100, 1900});
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 50, 1000, 1900}));
    screen.SetSize(500, 800);
    EXPECT_EQ(screen.SafeArea(), (PixelRect{0, 0, 500, 800}));
}

}  // namespace
}  // namespace engine
