#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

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

// An element's local space: its rect relative to its pivot, and how a local point maps to
// canvas units (canvas = origin + scale * local).
struct Frame {
    Vector2 origin{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
    Rect local;

    Vector2 ToCanvas(Vector2 p) const { return origin + scale * p; }
};

Frame RootFrame(Vector2 size) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f, size.x, size.y}};
}

// The point of the parent's local space that anchoredPosition is measured from.
Vector2 AnchorReference(const Rect& parent, const Placement& p) {
    const Vector2 anchorMin = parent.Min() + parent.Size() * p.anchorMin;
    const Vector2 anchorMax = parent.Min() + parent.Size() * p.anchorMax;
    return anchorMin + (anchorMax - anchorMin) * p.pivot;
}

Frame FrameOf(const Transform& t);

// What an element is laid out in: its parent's frame, or the reference canvas for an
// element at the top of a tree without a Canvas.
Frame ParentFrameOf(const Transform& t) {
    if (t.Parent()) return FrameOf(*t.Parent());
    return RootFrame(
        {static_cast<float>(Screen::kReferenceWidth), static_cast<float>(Screen::kReferenceHeight)});
}

Frame FrameOf(const Transform& t) {
    if (const Canvas* canvas = t.gameObject().GetComponent<Canvas>()) return RootFrame(canvas->Size());
    const Frame parent = ParentFrameOf(t);
    const Placement p = PlacementOf(t);
    const Vector2 size = parent.local.Size() * (p.anchorMax - p.anchorMin) + p.sizeDelta;
    const Vector2 pivotInParent = AnchorReference(parent.local, p) + p.anchoredPosition;
    return {parent.ToCanvas(pivotInParent),
            parent.scale * Vector2(t.LocalScale()),
            {-size.x * p.pivot.x, -size.y * p.pivot.y, size.x, size.y}};
}

float ScaleFactorOf(const Transform& t) {
    const Canvas* canvas = t.gameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Rect RectInCanvas(const Transform& t) {
    const Frame frame = FrameOf(t);
    // A negative scale mirrors the element; the rect stays a plain min–max box.
    const Vector2 a = frame.ToCanvas(frame.local.Min());
    const Vector2 b = frame.ToCanvas(frame.local.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

}  // namespace

Canvas* RectTransform::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

Rect RectTransform::GetLocalRect() const {
    return FrameOf(transform()).local;
}

Rect RectTransform::GetRectInCanvas() const {
    return RectInCanvas(transform());
}

Rect RectTransform::GetScreenRect() const {
    return ScreenRectOf(transform());
}

Vector2 RectTransform::ScreenScale() const {
    return ScreenScaleOf(transform());
}

Rect RectTransform::ScreenRectOf(const Transform& t) {
    const Rect r = RectInCanvas(t);
    const float k = ScaleFactorOf(t);
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

Vector2 RectTransform::ScreenScaleOf(const Transform& t) {
    return FrameOf(t).scale * ScaleFactorOf(t);
}

Vector2 RectTransform::CanvasToScreen(Vector2 canvasPoint) const {
    return canvasPoint * ScaleFactorOf(transform());
}

Vector2 RectTransform::ScreenToCanvas(Vector2 screenPoint) const {
    return screenPoint / ScaleFactorOf(transform());
}

Vector2 RectTransform::ScreenPosition() const {
    return CanvasToScreen(FrameOf(transform()).origin);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const Transform& t = transform();
    if (GetComponent<Canvas>()) return;  // a canvas always sits at the screen's corner
    const Frame parent = ParentFrameOf(t);
    const Vector2 target = ScreenToCanvas(screenPoint);
    const Vector2 reference = AnchorReference(parent.local, PlacementOf(t));
    for (int axis = 0; axis < 2; ++axis) {
        if (parent.scale[axis] == 0.0f) continue;
        anchoredPosition_[axis] = (target[axis] - parent.origin[axis]) / parent.scale[axis] - reference[axis];
    }
}

}  // namespace engine
