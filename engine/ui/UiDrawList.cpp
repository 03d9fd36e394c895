#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Sibling indices from the scene root down to t: comparing two paths compares hierarchy order.
std::vector<std::size_t> HierarchyPath(const Transform& t) {
    std::vector<std::size_t> path;
    for (const Transform* at = &t; at; at = at->Parent()) path.push_back(at->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

class Collector {
public:
    void Add(const Canvas& canvas) {
        canvas_ = &canvas;
        Visit(canvas.gameObject());
    }

    std::vector<UiDrawItem> Finish() {
        for (UiDrawItem& item : items_)
            if (auto it = tints_.find(item.graphic); it != tints_.end()) item.color *= it->second;
        return std::move(items_);
    }

private:
    void Visit(const GameObject& object) {
        if (!object.ActiveSelf()) return;
        if (&object != &canvas_->gameObject() && object.GetComponent<Canvas>()) return;  // its own root
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            UiDrawItem item;
            item.graphic = graphic;
            item.canvas = canvas_;
            item.color = graphic->GetColor();
            item.screenRect = RectTransform::ScreenRectOf(object.transform());
            item.screenScale = RectTransform::ScreenScaleOf(object.transform());
            items_.push_back(item);
        }
        for (const Button* button : object.GetComponents<Button>())
            if (button->IsActiveAndEnabled())
                if (const Graphic* target = button->TargetGraphic()) tints_[target] = button->CurrentTint();
        for (const Transform* child : object.transform().Children()) Visit(child->gameObject());
    }

    const Canvas* canvas_ = nullptr;
    std::vector<UiDrawItem> items_;
    std::unordered_map<const Graphic*, Color> tints_;
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Collect(const std::vector<Canvas*>& canvases) {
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
        return a.path < b.path;
    });
    Collector collector;
    for (const Ordered& o : ordered) collector.Add(*o.canvas);
    return collector.Finish();
}

}  // namespace engine
