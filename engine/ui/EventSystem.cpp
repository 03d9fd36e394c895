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

namespace {

bool IsHitAt(const UiDrawItem& place, Vector2 point) {
    return place.graphic->raycastTarget && place.screenRect.Contains(point);
}

// The topmost raycast target of the places (listed back to front) under the point; null
// when none is.
const UiDrawItem* TopmostAt(const std::vector<UiDrawItem>& places, Vector2 point) {
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        if (IsHitAt(*it, point)) return &*it;
    return nullptr;
}

}  // namespace

std::vector<UiHit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    const Places places = CurrentPlaces();
    std::vector<UiHit> hits;
    for (auto it = places->rbegin(); it != places->rend(); ++it)
        if (IsHitAt(*it, screenPoint)) hits.push_back({it->graphic, &it->graphic->gameObject()});
    return hits;
}

const EventSystem::Places& EventSystem::CurrentPlaces() const {
    std::vector<CanvasState> canvases;
    canvases.reserve(canvases_.size());
    for (const Canvas* canvas : canvases_)
        canvases.push_back({canvas, canvas->sortingOrder, canvas->ScaleFactor(), canvas->Size()});
    const std::uint64_t version = scene_ ? scene_->LayoutVersion() : 0;
    if (!places_ || version != placesVersion_ || canvases != placesCanvases_) {
        places_ = std::make_shared<const std::vector<UiDrawItem>>(UiDrawList::CollectPlaces(canvases_));
        placesVersion_ = version;
        placesCanvases_ = std::move(canvases);
    }
    return places_;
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
    scene_->System<Fingers>().overGui = [this](Vector2 point) { return IsOverUiThisFrame(point); };
}

void EventSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void EventSystem::PreUpdate(Scene& scene) {
    Input& input = scene.System<Input>();
    input.BeginFrame(scene.time().FrameCount());
    // Laid out just now, the frame's targets are the UI as it is for the presses below too.
    const bool laidOutNow = scene_ && overFrame_ != scene.time().FrameCount();
    RefreshPointersOver();
    pressTargets_ = laidOutNow ? PressTargets::Frame : PressTargets::Stale;

    const Release mouseRelease = input.GetMouseButtonUp(0) ? Release::Up : Release::None;
    Process(kMousePointerId, input.MousePosition(), input.GetMouseButtonDown(0), mouseRelease);
    for (const Touch& touch : input.Touches()) {
        const Release release = touch.phase == TouchPhase::Ended      ? Release::Up
                                : touch.phase == TouchPhase::Canceled ? Release::Cancel
                                                                      : Release::None;
        Process(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, release);
    }
    pressTargets_ = PressTargets::Stale;
}

void EventSystem::RefreshPointersOver() const {
    if (!scene_ || overFrame_ == scene_->time().FrameCount()) return;
    overFrame_ = scene_->time().FrameCount();
    overThisFrame_.clear();
    Input& input = scene_->System<Input>();
    input.BeginFrame(overFrame_);
    frameTargets_ = CurrentPlaces();
    if (TopmostAt(*frameTargets_, input.MousePosition())) overThisFrame_.push_back(kMousePointerId);
    for (const Touch& touch : input.Touches())
        if (TopmostAt(*frameTargets_, touch.position)) overThisFrame_.push_back(touch.fingerId);
}

bool EventSystem::IsOverUiThisFrame(Vector2 point) const {
    RefreshPointersOver();
    return frameTargets_ && TopmostAt(*frameTargets_, point) != nullptr;
}

const std::vector<UiDrawItem>& EventSystem::CurrentPressTargets() {
    if (pressTargets_ == PressTargets::Frame) return *frameTargets_;
    if (pressTargets_ == PressTargets::Stale) {
        ownPressTargets_ = CurrentPlaces();
        pressTargets_ = PressTargets::Own;
    }
    return *ownPressTargets_;
}

Button* EventSystem::ButtonUnder(const Graphic* topmost) const {
    if (!topmost) return nullptr;
    for (const Transform* t = &topmost->transform(); t; t = t->Parent())
        for (Button* button : t->gameObject().GetComponents<Button>())
            if (button->IsActiveAndEnabled()) return button;
    return nullptr;
}

void EventSystem::Process(int pointerId, Vector2 position, bool down, Release release) {
    const auto ofThisPointer = [pointerId](const Press& p) { return p.pointerId == pointerId; };
    // A pointer that neither goes down nor holds a press can press, keep or click nothing.
    if (!down && std::none_of(presses_.begin(), presses_.end(), ofThisPointer)) return;
    const UiDrawItem* hit = TopmostAt(CurrentPressTargets(), position);
    Button* under = ButtonUnder(hit ? hit->graphic : nullptr);

    if (down) {
        std::erase_if(presses_, ofThisPointer);
        if (under && under->interactable) presses_.push_back({pointerId, under});
    }
    const auto press = std::find_if(presses_.begin(), presses_.end(), ofThisPointer);
    if (press == presses_.end()) return;

    Button* pressed = press->button.Get();
    const bool stillValid = pressed && pressed == under && pressed->interactable;
    if (!stillValid || release != Release::None) presses_.erase(press);
    if (stillValid && release == Release::Up) {
        pressTargets_ = PressTargets::Stale;  // the click may change what is under the next pointer
        pressed->onClick.Raise();
    }
}

}  // namespace engine
