#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Fingers.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

std::vector<UiHit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    const std::vector<UiDrawItem> drawn = DrawList();
    std::vector<UiHit> hits;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (it->graphic->raycastTarget && it->screenRect.Contains(screenPoint))
            hits.push_back({it->graphic, &it->graphic->gameObject()});
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    RefreshPointersOver();
    return std::find(overThisFrame_.begin(), overThisFrame_.end(), pointerId) != overThisFrame_.end();
}

bool EventSystem::IsPressing(const Button& button) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [&button](const Press& p) { return p.button == &button; });
}

void EventSystem::Register(Canvas& canvas) {
    canvases_.push_back(&canvas);
    if (scene_) return;
    scene_ = &canvas.scene();
    scene_->System<Fingers>().overGui = [this](Vector2 point) { return !RaycastAll(point).empty(); };
}

void EventSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void EventSystem::PreUpdate(Scene& scene) {
    Input& input = scene.System<Input>();
    input.BeginFrame(scene.time().FrameCount());
    RefreshPointersOver();

    const Release mouseRelease = input.GetMouseButtonUp(0) ? Release::Up : Release::None;
    Process(kMousePointerId, input.MousePosition(), input.GetMouseButtonDown(0), mouseRelease);
    for (const Touch& touch : input.Touches()) {
        const Release release = touch.phase == TouchPhase::Ended      ? Release::Up
                                : touch.phase == TouchPhase::Canceled ? Release::Cancel
                                                                      : Release::None;
        Process(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, release);
    }
}

void EventSystem::RefreshPointersOver() const {
    if (!scene_ || overFrame_ == scene_->time().FrameCount()) return;
    overFrame_ = scene_->time().FrameCount();
    overThisFrame_.clear();
    Input& input = scene_->System<Input>();
    input.BeginFrame(overFrame_);
    if (!RaycastAll(input.MousePosition()).empty()) overThisFrame_.push_back(kMousePointerId);
    for (const Touch& touch : input.Touches())
        if (!RaycastAll(touch.position).empty()) overThisFrame_.push_back(touch.fingerId);
}

Button* EventSystem::ButtonUnder(const std::vector<UiHit>& hits) const {
    if (hits.empty()) return nullptr;
    for (const Transform* t = &hits.front().gameObject->transform(); t; t = t->Parent())
        for (Button* button : t->gameObject().GetComponents<Button>())
            if (button->IsActiveAndEnabled()) return button;
    return nullptr;
}

void EventSystem::Process(int pointerId, Vector2 position, bool down, Release release) {
    Button* under = ButtonUnder(RaycastAll(position));

    const auto ofThisPointer = [pointerId](const Press& p) { return p.pointerId == pointerId; };
    if (down) {
        std::erase_if(presses_, ofThisPointer);
        if (under && under->interactable) presses_.push_back({pointerId, under});
    }
    const auto press = std::find_if(presses_.begin(), presses_.end(), ofThisPointer);
    if (press == presses_.end()) return;

    Button* pressed = press->button.Get();
    const bool stillValid = pressed && pressed == under && pressed->interactable;
    if (!stillValid || release != Release::None) presses_.erase(press);
    if (stillValid && release == Release::Up) pressed->onClick.Raise();
}

}  // namespace engine
