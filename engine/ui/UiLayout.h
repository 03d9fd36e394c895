#pragma once
// UiLayout: the arithmetic that places UI elements (the rules are RectTransform's). Two
// callers share it: RectTransform, which answers for one element by climbing to its canvas,
// and UiDrawList, which lays a whole canvas out top-down, each element once from its
// parent's frame. Both go through ChildFrame, so both get the same numbers to the last bit.

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Transform;

// An element's local space: its rect relative to its pivot, and how a local point maps to
// canvas units (canvas = origin + scale * local).
struct UiFrame {
    Vector2 origin{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
    Rect local;

    Vector2 ToCanvas(Vector2 p) const { return origin + scale * p; }
    // The element's rect in canvas units; a negative scale mirrors the element, and the rect
    // stays a plain min–max box.
    Rect RectInCanvas() const;
};

class UiLayout {
public:
    // A canvas (or the reference canvas) of this size in canvas units: origin at its
    // bottom-left, scale 1.
    static UiFrame RootFrame(Vector2 size);
    // The frame of t, an element that is not a canvas, laid out in its parent's frame.
    static UiFrame ChildFrame(const UiFrame& parent, const Transform& t);
    // The frame of any object of a UI tree, climbing to its canvas. With `canvas` given, it
    // is also told the canvas the climb ended at (the nearest above, t's own included, whose
    // scale factor the element is drawn at), or null for a tree without one: callers that
    // want both need not climb twice.
    static UiFrame FrameOf(const Transform& t, const Canvas** canvas = nullptr);
    // What t is laid out in: its parent's frame, or the reference canvas at the top of a tree
    // without a Canvas.
    static UiFrame ParentFrameOf(const Transform& t);
    // The point of the parent's local space that t's anchoredPosition is measured from.
    static Vector2 AnchorReference(const UiFrame& parent, const Transform& t);
    // A rect in canvas units on a screen of scaleFactor pixels per canvas unit.
    static Rect ToScreen(const Rect& canvasRect, float scaleFactor) {
        return {canvasRect.x * scaleFactor, canvasRect.y * scaleFactor, canvasRect.width * scaleFactor,
                canvasRect.height * scaleFactor};
    }

private:
    // The top of a tree without a Canvas: the reference canvas.
    static UiFrame ReferenceFrame();
};

}  // namespace engine
