/*
 * Flattens canvases into a back-to-front list of graphics with their screen rects. The enabled
 * canvases are sorted first, then one Collector walks them in that order, passing each element's
 * frame down to its children. Button tints are gathered during the walk and applied in Finish,
 * once the whole list exists. The three public calls differ only in the Listing they pass, which
 * decides what is filtered and coloured.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// Sibling indices from the scene root down to t: comparing two paths compares hierarchy order.
std::vector<std::size_t> HierarchyPath(const Transform& t) {
    // Climbing yields the deepest index first, so the path is reversed to make the root the most
    // significant part of a comparison.
    std::vector<std::size_t> path;
    for (const Transform* at = &t; at; at = at->Parent()) path.push_back(at->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The enabled canvases in drawing order.
std::vector<const Canvas*> InDrawingOrder(const std::vector<Canvas*>& canvases) {
    struct Ordered {
        const Canvas* canvas;
        std::vector<std::size_t> path;
    };
    std::vector<Ordered> ordered;
    for (const Canvas* canvas : canvases)
        if (canvas->IsActiveAndEnabled()) ordered.push_back({canvas, HierarchyPath(canvas->transform())});
    std::sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        // Vectors compare lexicographically and a prefix sorts first: {0,2} comes before {0,2,1},
        // which comes before {0,3}, so a parent canvas is drawn under its nested ones.
        return a.path < b.path;
    });
    std::vector<const Canvas*> result;
    result.reserve(ordered.size());
    for (const Ordered& o : ordered) result.push_back(o.canvas);
    return result;
}

enum class Listing { Draw, Places, HitTargets };

// Walks each canvas once from its root, laying every element out from its parent's frame.
// For places and hit tests it leaves colours and tints alone; hit tests list only raycast
// targets.
class Collector {
public:
    explicit Collector(Listing listing) : _listing(listing) {}

    void Add(const Canvas& canvas) {
        _canvas = &canvas;
        _scaleFactor = canvas.ScaleFactor();
        Visit(canvas.gameObject(), UiLayout::RootFrame(canvas.Size()));
    }

    std::vector<UiDrawItem> Finish() {
        // Tints wait until here because a button's target may be visited before or after the
        // button, even under another canvas. A tint whose graphic was not listed is simply not
        // used.
        for (UiDrawItem& item : _items)
            if (auto it = _tints.find(item.graphic); it != _tints.end()) item.color *= it->second;
        // Moves the list out, so a collector is finished with after this call.
        return std::move(_items);
    }

private:
    void Visit(const GameObject& object, const UiFrame& frame) {
        // An object's own graphics are listed before its children are visited, which puts children
        // on top of their parent.
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled() ||
                (_listing == Listing::HitTargets && !graphic->raycastTarget))
                continue;
            UiDrawItem item;
            item.graphic = graphic;
            item.canvas = _canvas;
            item.screenRect = UiLayout::ToScreen(frame.RectInCanvas(), _scaleFactor);
            // Canvas units become pixels per axis: a frame scale of (2, 1) on a canvas with scale
            // factor 1.5 gives (3, 1.5).
            item.screenScale = frame.scale * _scaleFactor;
            if (_listing == Listing::Draw) item.color = graphic->GetColor();
            _items.push_back(item);
        }
        // Tints are keyed by graphic, so when several buttons share a target the last one visited
        // wins.
        if (_listing == Listing::Draw)
            for (const Button* button : object.GetComponents<Button>())
                if (button->IsActiveAndEnabled())
                    if (const Graphic* target = button->TargetGraphic())
                        _tints[target] = button->CurrentTint();
        for (const Transform* child : object.transform().Children()) {
            const GameObject& childObject = child->gameObject();
            // An inactive child takes its whole subtree out of the walk.
            if (!childObject.ActiveSelf()) continue;
            // The mere presence of a Canvas stops the descent, so the subtree of a disabled nested
            // canvas is not drawn as part of the outer one.
            if (childObject.GetComponent<Canvas>()) continue;  // its own root
            Visit(childObject, UiLayout::ChildFrame(frame, *child));
        }
    }

    const Listing _listing;
    const Canvas* _canvas = nullptr;
    float _scaleFactor = 1.0f;  // the canvas's, which every element below it shares
    std::vector<UiDrawItem> _items;
    std::unordered_map<const Graphic*, Color> _tints;
};

std::vector<UiDrawItem> CollectFrom(const std::vector<Canvas*>& canvases, Listing listing) {
    Collector collector(listing);
    for (const Canvas* canvas : InDrawingOrder(canvases)) collector.Add(*canvas);
    return collector.Finish();
}

}  // namespace

std::vector<UiDrawItem> UiDrawList::Collect(const std::vector<Canvas*>& canvases) {
    return CollectFrom(canvases, Listing::Draw);
}

std::vector<UiDrawItem> UiDrawList::CollectHitTargets(const std::vector<Canvas*>& canvases) {
    return CollectFrom(canvases, Listing::HitTargets);
}

std::vector<UiDrawItem> UiDrawList::CollectPlaces(const std::vector<Canvas*>& canvases) {
    return CollectFrom(canvases, Listing::Places);
}

}  // namespace engine
