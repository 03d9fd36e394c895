#pragma once
// UiDrawList: what the enabled canvases show, back to front — the order the renderer
// draws in and, reversed, the order pointer ray casts see. Canvases go by sortingOrder
// (higher on top), canvases of equal order and the elements within one canvas by
// hierarchy order (depth first; later is drawn later, so on top). A canvas below another
// canvas is its own root and is placed by its own sortingOrder. Only graphics that are
// active and enabled, on an active and enabled canvas, are listed.
//
// Each call lays the canvases out afresh, so it always shows the UI as it is now; a
// canvas is walked once from its root, each element placed from its parent's frame.

#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    Rect screenRect;                      // pixels from the bottom-left
    Vector2 screenScale{1.0f, 1.0f};      // pixels per canvas unit of the element, per axis
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  // the graphic's colour times its button's tint
};

class UiDrawList {
public:
    static std::vector<UiDrawItem> Collect(const std::vector<Canvas*>& canvases);
    // The same list with only the graphics that catch pointer ray casts (raycastTarget);
    // their colour is left as the default, as hit tests never look at it.
    static std::vector<UiDrawItem> CollectHitTargets(const std::vector<Canvas*>& canvases);
    // Every graphic's place, colours left as the default: what hit tests need, whatever
    // raycastTarget later says (a cache of it stays right when that flag changes).
    static std::vector<UiDrawItem> CollectPlaces(const std::vector<Canvas*>& canvases);
};

}  // namespace engine
