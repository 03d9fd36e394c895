/*
 * Places elements by composing frames: a child's pivot is found in its parent's local rect, then
 * mapped to canvas units through the parent's origin and scale. FrameOf recurses up to the nearest
 * canvas, or to the reference frame, and applies ChildFrame on the way back down. No frame is
 * cached here.
 */
#include "engine/ui/UiLayout.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What an element asks of its parent; an object without a RectTransform fills its parent.
struct Placement {
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{0.0f, 0.0f};
};

Placement PlacementOf(const Transform& t) {
    const RectTransform* rt = t.gameObject().GetComponent<RectTransform>();
    if (!rt) return {};
    return {rt->AnchorMin(), rt->AnchorMax(), rt->Pivot(), rt->AnchoredPosition(), rt->SizeDelta()};
}

Vector2 AnchorReferenceIn(const Rect& parent, const Placement& p) {
    const Vector2 anchorMin = parent.Min() + parent.Size() * p.anchorMin;
    const Vector2 anchorMax = parent.Min() + parent.Size() * p.anchorMax;
    // The pivot picks a point between the anchors: anchors at 100 and 300 with pivot 0.25 give
    // 150.
    return anchorMin + (anchorMax - anchorMin) * p.pivot;
}

}  // namespace

Rect UiFrame::RectInCanvas() const {
    // With origin 0 and scale -1, local -10 and 30 map to 10 and -30, so the corners are sorted
    // per axis.
    const Vector2 a = ToCanvas(local.Min());
    const Vector2 b = ToCanvas(local.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

UiFrame UiLayout::RootFrame(Vector2 size) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f, size.x, size.y}};
}

UiFrame UiLayout::ChildFrame(const UiFrame& parent, const Transform& t) {
    const Placement p = PlacementOf(t);
    // In a 1000 wide parent, anchors 0.25 and 0.75 with a sizeDelta of -20 give a width of 480.
    const Vector2 size = parent.local.Size() * (p.anchorMax - p.anchorMin) + p.sizeDelta;
    const Vector2 pivotInParent = AnchorReferenceIn(parent.local, p) + p.anchoredPosition;
    return {parent.ToCanvas(pivotInParent),
            parent.scale * Vector2(t.LocalScale()),
            {-size.x * p.pivot.x, -size.y * p.pivot.y, size.x, size.y}};
}

UiFrame UiLayout::FrameOf(const Transform& t, const Canvas** canvas) {
    // Tested before the parent, so a nested canvas ignores where its ancestors would put it.
    if (const Canvas* own = t.gameObject().GetComponent<Canvas>()) {
        if (canvas) *canvas = own;
        return RootFrame(own->Size());
    }
    if (t.Parent()) return ChildFrame(FrameOf(*t.Parent(), canvas), t);
    if (canvas) *canvas = nullptr;
    return ChildFrame(ReferenceFrame(), t);
}

UiFrame UiLayout::ParentFrameOf(const Transform& t) {
    // A Canvas on t itself is not looked at, only those above it.
    return t.Parent() ? FrameOf(*t.Parent()) : ReferenceFrame();
}

UiFrame UiLayout::ReferenceFrame() {
    return RootFrame(
        {static_cast<float>(Screen::kReferenceWidth), static_cast<float>(Screen::kReferenceHeight)});
}

Vector2 UiLayout::AnchorReference(const UiFrame& parent, const Transform& t) {
    return AnchorReferenceIn(parent.local, PlacementOf(t));
}

}  // namespace engine
