#pragma once
// RectTransform: where a UI element sits inside its parent's rectangle. It lives next to
// the object's Transform; the UI tree is the Transform tree, and the nearest Canvas up the
// tree (the object itself included) is the element's root.
//
// Layout, in the parent's rect (canvas units, +Y up), as common UI toolkits do it:
//   anchor rect     = parent rect points at anchorMin and anchorMax (0..1 across the parent)
//   size            = anchor rect size + sizeDelta
//   pivot position  = the anchor rect's point at pivot + anchoredPosition
//   own rect        = size placed so that its point at pivot lies on the pivot position
// So equal anchors give a fixed-size element at an offset from one parent point, and
// anchors (0,0)–(1,1) with a zero sizeDelta fill the parent.
//
// The Transform contributes its local scale, applied about the pivot to the element and
// everything below it (a panel scaled to zero covers nothing). Its position and rotation
// are not used by UI layout: place elements through this component. An object without a
// RectTransform in the middle of a UI tree fills its parent and passes its scale on. An
// element with no Canvas above it is laid out against the reference canvas at scale 1.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) {
        _anchorMin = anchor;
        Moved();
    }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) {
        _anchorMax = anchor;
        Moved();
    }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
        Moved();
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) {
        _pivot = pivot;
        Moved();
    }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) {
        _anchoredPosition = position;
        Moved();
    }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta) {
        _sizeDelta = sizeDelta;
        Moved();
    }

    // The nearest Canvas up the tree, the object's own included; null when there is none.
    Canvas* GetCanvas() const;

    // The element's own rect before any scale, relative to its pivot (what text wraps in
    // and what an image stretches over); for a canvas, its extent from its bottom-left.
    Rect GetLocalRect() const;
    // With the scales of the element and its ancestors applied; in canvas units from the
    // canvas's bottom-left.
    Rect GetRectInCanvas() const;
    // The same in screen pixels from the bottom-left.
    Rect GetScreenRect() const;
    // Screen pixels per unit of the element's local rect, per axis: the canvas scale
    // factor times the accumulated local scale.
    Vector2 ScreenScale() const;

    // GetScreenRect and ScreenScale together with the parent's screen rect, from one climb
    // to the canvas instead of three, for code that keeps an element inside its parent
    // every frame. A root has no parent: its parentRect is empty.
    struct ScreenPlacement {
        Rect rect;
        Vector2 scale;
        Rect parentRect;
    };
    ScreenPlacement GetScreenPlacement() const;

    // The same for any object of a UI tree, with or without a RectTransform.
    static Rect ScreenRectOf(const Transform& t);
    static Vector2 ScreenScaleOf(const Transform& t);

    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return GetScreenRect().Contains(screenPoint); }

    // Where the pivot is on screen, and moving it there (through anchoredPosition). An axis
    // along which an ancestor is scaled to zero cannot be placed and keeps its position.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);

    static void Describe(Fields<RectTransform>& f);

private:
    // Tells the scene's layout caches the element may have moved.
    void Moved();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
