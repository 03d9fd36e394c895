/*
 * Answers where an element lies, in canvas units and in screen pixels, by asking UiLayout for its
 * frame and multiplying by the scale factor of the nearest canvas. Nothing computed is stored
 * here, so each query climbs the tree again; where both are needed, the frame and the canvas come
 * from the same climb. SetScreenPosition runs the calculation backwards, from a screen point to an
 * anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Values are bound through the getters and setters, so one written through Fields also passes
// through Moved.
void RectTransform::Describe(Fields<RectTransform>& f) {
    f("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    f("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    f("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    f("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    f("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

namespace {

float ScaleFactorOf(const Canvas* canvas) {
    // Without a canvas, one unit counts as one pixel.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

float ScaleFactorOf(const Transform& t) {
    return ScaleFactorOf(t.gameObject().GetComponentInParent<Canvas>());
}

}  // namespace

void RectTransform::Moved() {
    // The setters may run before the component is attached, when there is no scene to notify.
    if (IsAttached()) scene().NoteLayoutChange();
}

Canvas* RectTransform::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

Rect RectTransform::GetLocalRect() const {
    return UiLayout::FrameOf(transform()).local;
}

Rect RectTransform::GetRectInCanvas() const {
    return UiLayout::FrameOf(transform()).RectInCanvas();
}

Rect RectTransform::GetScreenRect() const {
    return ScreenRectOf(transform());
}

Vector2 RectTransform::ScreenScale() const {
    return ScreenScaleOf(transform());
}

RectTransform::ScreenPlacement RectTransform::GetScreenPlacement() const {
    const Transform& t = transform();
    // A canvas is not laid out in its parent, so the two climbs share nothing.
    if (!t.Parent() || GetComponent<Canvas>())
        return {GetScreenRect(), ScreenScale(), t.Parent() ? ScreenRectOf(*t.Parent()) : Rect{}};
    const Canvas* canvas = nullptr;
    // The element is not a canvas here, so the canvas found from its parent is also its own, and
    // one factor serves both rects.
    const UiFrame parent = UiLayout::FrameOf(*t.Parent(), &canvas);
    const UiFrame own = UiLayout::ChildFrame(parent, t);
    const float factor = ScaleFactorOf(canvas);
    // Local scales and the canvas factor multiply: an accumulated scale of 2 under a factor of 0.5
    // gives 1 pixel per local unit.
    return {UiLayout::ToScreen(own.RectInCanvas(), factor), own.scale * factor,
            UiLayout::ToScreen(parent.RectInCanvas(), factor)};
}

Rect RectTransform::ScreenRectOf(const Transform& t) {
    const Canvas* canvas = nullptr;
    const UiFrame frame = UiLayout::FrameOf(t, &canvas);
    return UiLayout::ToScreen(frame.RectInCanvas(), ScaleFactorOf(canvas));
}

Vector2 RectTransform::ScreenScaleOf(const Transform& t) {
    const Canvas* canvas = nullptr;
    const UiFrame frame = UiLayout::FrameOf(t, &canvas);
    return frame.scale * ScaleFactorOf(canvas);
}

Vector2 RectTransform::CanvasToScreen(Vector2 canvasPoint) const {
    return canvasPoint * ScaleFactorOf(transform());
}

Vector2 RectTransform::ScreenToCanvas(Vector2 screenPoint) const {
    return screenPoint / ScaleFactorOf(transform());
}

Vector2 RectTransform::ScreenPosition() const {
    // FrameOf fills in the canvas it meets on the climb, which saves a second search for the
    // factor.
    const Canvas* canvas = nullptr;
    const UiFrame frame = UiLayout::FrameOf(transform(), &canvas);
    return frame.origin * ScaleFactorOf(canvas);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const Transform& t = transform();
    if (GetComponent<Canvas>()) return;  // a canvas always sits at the screen's corner
    const UiFrame parent = UiLayout::ParentFrameOf(t);
    const Vector2 target = ScreenToCanvas(screenPoint);
    const Vector2 reference = UiLayout::AnchorReference(parent, t);
    for (int axis = 0; axis < 2; ++axis) {
        // Dividing by a zero scale has no usable result, so this axis is left as it was while the
        // other is still computed.
        if (parent.scale[axis] == 0.0f) continue;
        // Undoes the layout for one axis: the parent's origin and scale are taken out, then the
        // anchor reference, and the offset is left. With a target of 540, a parent origin of 40, a
        // scale of 2 and a reference of 100, that is 500 / 2 - 100 = 150.
        _anchoredPosition[axis] = (target[axis] - parent.origin[axis]) / parent.scale[axis] - reference[axis];
    }
}

}  // namespace engine
