/*
 * Checks that a RectTransform turns anchors, pivot, anchored position and size into the right
 * rectangle in canvas units and in screen pixels. A table of placements runs through one
 * parameterised test at two screen sizes; single tests add nesting, local scale, point conversion
 * and elements without a canvas. Each test builds its own scene, so no state passes between them.
 * Expected numbers assume a 1080×1920 reference with y growing upwards, so a 540×960 screen gives
 * a canvas scale of 0.5.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

// EXPECT_NEAR does not stop at the first mismatch, so a wrong rect reports each field that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct PlacementCase {
    const char* name;
    // The table fills these by position, so swapping two Vector2 entries still compiles. sizeDelta
    // is added to the span between the anchors and equals the element's size only where that span
    // is zero.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedInCanvas;  // on the 1080×1920 reference canvas
    friend void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
};

// Worked through for the top bar: the anchors span the full width, so it is 1080 + 0 wide and 0 +
// 120 high; its top pivot sits 30 below 1920, at 1890, which puts the bottom at 1770.
const PlacementCase kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}, {10, 20, 200, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 50}, {870, 1850, 200, 50}},
    {"fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 1040, 1820}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 120}, {0, 1770, 1080, 120}},
    {"pivot at its top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 40}, {540, 920, 100, 40}},
    {"half-width band", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0}, {0, 100}, {0, 60}, {270, 1060, 540, 60}},
};

class RectPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RectPlacement, RectInCanvasAndOnScreenAtTwoScreenSizes) {
    const PlacementCase& c = GetParam();
    for (const int divisor : {1, 2}) {  // 1080×1920, then 540×960
        UiTestScene ui(1080 / divisor, 1920 / divisor);
        auto& rt = ui.scene.CreateObject("element", &ui.canvas.transform()).AddComponent<RectTransform>();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);

        SCOPED_TRACE(::testing::Message() << "screen " << ui.scene.System<Screen>().Width());
        // The canvas keeps its reference size in canvas units; only pixels shrink.
        ExpectRect(rt.GetRectInCanvas(), c.expectedInCanvas);
        // Both axes shrink by the same divisor, so one factor maps canvas units to pixels: on the
        // smaller screen the centred case becomes 245, 455, 50, 50.
        const float k = 1.0f / static_cast<float>(divisor);
        const Rect& e = c.expectedInCanvas;
        ExpectRect(rt.GetScreenRect(), {e.x * k, e.y * k, e.width * k, e.height * k});
        const Vector2 inside = e.Center() * k;
        EXPECT_TRUE(rt.ContainsScreenPoint(inside));
        EXPECT_FALSE(rt.ContainsScreenPoint(Vector2(e.x + e.width + 1.0f, e.y) * k));
    }
}

// googletest needs unique test names made of letters, digits and underscores, so "top bar" becomes
// "top_bar"; two names differing just in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Anchors, RectPlacement, ::testing::ValuesIn(kPlacements), [](const auto& param) {
    std::string name = param.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(RectTransform, ChildIsPlacedInsideItsParentsRect) {
    UiTestScene ui;
    RectTransform& parent = ui.Element("parent", nullptr, 100, 200, 400, 300);
    auto& child = ui.scene.CreateObject("child", &parent.transform()).AddComponent<RectTransform>();
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetAnchoredPosition({-10, -10});
    child.SetSizeDelta({50, 50});
    // The parent's top-right corner is (500, 500), so the pivot lands at (490, 490) and the
    // 50-unit square starts at 440. The local rect is measured from the pivot, hence -50.
    ExpectRect(child.GetRectInCanvas(), {440, 440, 50, 50});
    ExpectRect(child.GetLocalRect(), {-50, -50, 50, 50});
}

TEST(RectTransform, LocalScaleShrinksTheElementAndItsChildrenAboutThePivot) {
    UiTestScene ui(540, 960);
    auto& parent = ui.scene.CreateObject("parent", &ui.canvas.transform()).AddComponent<RectTransform>();
    parent.SetSizeDelta({200, 100});
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = ui.scene.CreateObject("child", &parent.transform()).AddComponent<RectTransform>();
    child.SetAnchoredPosition({50, 0});
    child.SetSizeDelta({20, 20});

    // Neither element sets anchors or pivot, so these numbers rest on centred defaults. The parent
    // doubles about (540, 960); the child's offset doubles too, so its centre is at 540 + 50 × 2 =
    // 640 and its left edge at 620.
    ExpectRect(parent.GetRectInCanvas(), {340, 860, 400, 200});
    ExpectRect(child.GetRectInCanvas(), {620, 940, 40, 40});
    EXPECT_NEAR(child.ScreenScale().x, 1.0f, 1e-5f) << "canvas 0.5 times scale 2";

    parent.transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(child.GetScreenRect().width, 0.0f);
    EXPECT_FALSE(child.ContainsScreenPoint(child.GetScreenRect().Min()))
        << "a panel scaled to nothing covers no point, not even its own corner";
}

TEST(RectTransform, ObjectWithoutRectTransformFillsItsParentAndPassesItsScaleOn) {
    UiTestScene ui;
    GameObject& group = ui.scene.CreateObject("group", &ui.canvas.transform());
    group.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto& child = ui.scene.CreateObject("child", &group.transform()).AddComponent<RectTransform>();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    // The group takes the canvas's full rect and halves it about the centre. Screen and canvas
    // numbers agree below because the default screen has the reference size.
    ExpectRect(child.GetRectInCanvas(), {270, 480, 540, 960});
    ExpectRect(RectTransform::ScreenRectOf(group.transform()), {270, 480, 540, 960});
}

TEST(RectTransform, SetScreenPositionPutsThePivotOnThePointThroughAScaledParent) {
    UiTestScene ui(540, 960);
    RectTransform& parent = ui.Element("parent", nullptr, 100, 100, 600, 600);
    parent.transform().SetLocalScale({1.5f, 0.5f, 1});
    RectTransform& pointer = ui.Element("pointer", &parent.transform(), 0, 0, 40, 40);
    pointer.SetPivot({0.5f, 0.5f});

    // This has to undo the canvas scale and the parent's uneven scale: (200, 300) px is (400, 600)
    // in canvas units, (300, 500) from the parent's corner, and (200, 1000) after dividing by 1.5
    // and 0.5. The centred pivot lets the rect's centre be compared with the same point.
    pointer.SetScreenPosition({200, 300});
    EXPECT_NEAR(pointer.ScreenPosition().x, 200.0f, 1e-3f);
    EXPECT_NEAR(pointer.ScreenPosition().y, 300.0f, 1e-3f);
    EXPECT_NEAR(pointer.GetScreenRect().Center().x, 200.0f, 1e-3f);
    EXPECT_NEAR(pointer.GetScreenRect().Center().y, 300.0f, 1e-3f);
    // Moving the anchored position afterwards moves it from there, in the parent's units.
    pointer.SetAnchoredPosition(pointer.AnchoredPosition() + Vector2(0, 10));
    EXPECT_NEAR(pointer.ScreenPosition().y, 300.0f + 10 * 0.5f * 0.5f, 1e-3f);
}

TEST(RectTransform, ScreenAndCanvasPointsConvertByTheCanvasScale) {
    UiTestScene ui(540, 960);
    RectTransform& rt = ui.Element("e", nullptr, 0, 0, 10, 10);
    EXPECT_EQ(rt.GetCanvas(), &ui.canvas);
    EXPECT_EQ(rt.CanvasToScreen({100, 200}), Vector2(50, 100));
    EXPECT_EQ(rt.ScreenToCanvas({50, 100}), Vector2(100, 200));
}

// The one-climb placement must give the very numbers of the separate questions, to the bit:
// game code that switches to it must not move by a rounding.
TEST(RectTransform, ScreenPlacementAnswersAsTheSeparateQuestionsDo) {
    UiTestScene ui(540, 960);
    RectTransform& panel = ui.Element("panel", nullptr, 100, 100, 600, 600);
    panel.transform().SetLocalScale({1.5f, 0.5f, 1});
    RectTransform& inPanel = ui.Element("in panel", &panel.transform(), 30, 40, 70, 90);
    RectTransform& onCanvas = ui.Element("on the canvas", nullptr, 10, 20, 30, 40);
    GameObject& nested = ui.scene.CreateObject("nested canvas", &panel.transform());
    nested.AddComponent<Canvas>();
    RectTransform& nestedRect = nested.AddComponent<RectTransform>();
    RectTransform& root = ui.scene.CreateObject("root").AddComponent<RectTransform>();
    root.SetSizeDelta({80, 40});

    // The four cover a scaled parent, a direct child of the canvas, an object with its own canvas
    // inside a scaled panel, and an element outside the canvas.
    for (RectTransform* rt : {&inPanel, &onCanvas, &nestedRect, &root}) {
        SCOPED_TRACE(rt->gameObject().Name());
        const RectTransform::ScreenPlacement placement = rt->GetScreenPlacement();
        EXPECT_EQ(placement.rect, rt->GetScreenRect());
        EXPECT_EQ(placement.scale, rt->ScreenScale());
        const Transform* parent = rt->transform().Parent();
        EXPECT_EQ(placement.parentRect, parent ? RectTransform::ScreenRectOf(*parent) : Rect{});
    }
}

TEST(RectTransform, ElementWithoutCanvasIsLaidOutAgainstTheReferenceAtScaleOne) {
    Scene scene;
    scene.System<Screen>().SetSize(540, 960);
    auto& rt = scene.CreateObject("loose").AddComponent<RectTransform>();
    rt.SetAnchors({1, 0}, {1, 0});
    rt.SetPivot({1, 0});
    rt.SetSizeDelta({80, 40});
    EXPECT_EQ(rt.GetCanvas(), nullptr);
    // The right edge is at 1080, not at the screen's 540, so x is 1080 - 80 = 1000 with no
    // halving.
    ExpectRect(rt.GetScreenRect(), {1000, 0, 80, 40});
}

}  // namespace
}  // namespace engine
