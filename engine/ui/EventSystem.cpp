/*
 * Turns the frame's mouse and touch state into button presses and clicks, and answers what lies
 * under a screen point. CurrentPlaces keeps one laid-out list of graphics, which ray casts,
 * pointer-over answers and press handling share. PreUpdate first fixes the frame's pointer-over
 * answer through RefreshPointersOver, then hands the mouse and the touches to Process, which
 * carries presses from frame to frame in _presses. The order matters because a click may change
 * the UI while the answer for the frame must stand.
 */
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
    // raycastTarget is read at each test, so toggling it takes effect without a new layout. The
    // rect is half-open: of two neighbours spanning 0..100 and 100..200, x = 100 hits only the
    // second.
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
    // This copy shares ownership, so the list outlives a replacement of _places.
    const Places places = CurrentPlaces();
    std::vector<UiHit> hits;
    for (auto it = places->rbegin(); it != places->rend(); ++it)
        if (IsHitAt(*it, screenPoint)) hits.push_back({it->graphic, &it->graphic->gameObject()});
    return hits;
}

const EventSystem::Places& EventSystem::CurrentPlaces() const {
    std::vector<CanvasState> canvases;
    canvases.reserve(_canvases.size());
    // The whole snapshot is compared, not just the canvas size: going from 1080×1920 to 540×960 at
    // the default reference leaves the size in canvas units at 1080×1920, but the factor drops
    // from 1 to 0.5 and every screen rect moves.
    for (const Canvas* canvas : _canvases)
        canvases.push_back({canvas, canvas->sortingOrder, canvas->ScaleFactor(), canvas->Size()});
    const std::uint64_t version = _scene ? _scene->LayoutVersion() : 0;
    if (!_places || version != _placesVersion || canvases != _placesCanvases) {
        // A new vector is made instead of refilling the old one, because _frameTargets and
        // _ownPressTargets may still share that one.
        _places = std::make_shared<const std::vector<UiDrawItem>>(UiDrawList::CollectPlaces(_canvases));
        _placesVersion = version;
        _placesCanvases = std::move(canvases);
    }
    return _places;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    RefreshPointersOver();
    return std::find(_overThisFrame.begin(), _overThisFrame.end(), pointerId) != _overThisFrame.end();
}

bool EventSystem::IsPressing(const Button& button) const {
    // Process drops a press once its pointer leaves the button, so a press found here has not been
    // dragged off as of the last PreUpdate.
    return std::any_of(_presses.begin(), _presses.end(),
                       [&button](const Press& p) { return p.button == &button; });
}

void EventSystem::Register(Canvas& canvas) {
    _canvases.push_back(&canvas);
    // Only the first canvas binds the scene and installs overGui; later ones just join the list.
    if (_scene) return;
    _scene = &canvas.scene();
    _scene->System<Fingers>().overGui = [this](Vector2 point) { return IsOverUiThisFrame(point); };
}

void EventSystem::Unregister(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void EventSystem::PreUpdate(Scene& scene) {
    Input& input = scene.System<Input>();
    input.BeginFrame(scene.time().FrameCount());
    // A frame in which no pointer presses, holds or lets go can press, click or land
    // nothing, and nobody asks what is under it: the UI is not laid out for it at all (a
    // question later in the frame still gets its answer, cast then).
    if (!input.GetMouseButtonDown(0) && !input.GetMouseButton(0) && !input.GetMouseButtonUp(0) &&
        input.Touches().empty() && _presses.empty())
        return;
    // Laid out just now, the frame's targets are the UI as it is for the presses below too.
    const bool laidOutNow = _scene && _overFrame != scene.time().FrameCount();
    // This call updates _overFrame, so laidOutNow has to be worked out before it. It also has to
    // precede Process, or a click that hides a panel would alter the frame's pointer-over answer.
    RefreshPointersOver();
    // If an earlier question this frame already cast the answer, the UI may have changed since, so
    // presses start from Stale and fetch the current places.
    _pressTargets = laidOutNow ? PressTargets::Frame : PressTargets::Stale;

    const Release mouseRelease = input.GetMouseButtonUp(0) ? Release::Up : Release::None;
    Process(kMousePointerId, input.MousePosition(), input.GetMouseButtonDown(0), mouseRelease);
    for (const Touch& touch : input.Touches()) {
        const Release release = touch.phase == TouchPhase::Ended      ? Release::Up
                                : touch.phase == TouchPhase::Canceled ? Release::Cancel
                                                                      : Release::None;
        Process(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, release);
    }
    _pressTargets = PressTargets::Stale;
}

void EventSystem::RefreshPointersOver() const {
    if (!_scene || _overFrame == _scene->time().FrameCount()) return;
    _overFrame = _scene->time().FrameCount();
    _overThisFrame.clear();
    Input& input = _scene->System<Input>();
    // A question can arrive before PreUpdate has run this frame, so the input is brought to this
    // frame here too.
    input.BeginFrame(_overFrame);
    _frameTargets = CurrentPlaces();
    if (TopmostAt(*_frameTargets, input.MousePosition())) _overThisFrame.push_back(kMousePointerId);
    for (const Touch& touch : input.Touches())
        if (TopmostAt(*_frameTargets, touch.position)) _overThisFrame.push_back(touch.fingerId);
}

bool EventSystem::IsOverUiThisFrame(Vector2 point) const {
    RefreshPointersOver();
    return _frameTargets && TopmostAt(*_frameTargets, point) != nullptr;
}

const std::vector<UiDrawItem>& EventSystem::CurrentPressTargets() {
    // Frame is used until a click marks the list Stale; the next pointer that needs a hit test
    // then fetches the current places as Own, which serves the remaining pointers until another
    // click.
    if (_pressTargets == PressTargets::Frame) return *_frameTargets;
    if (_pressTargets == PressTargets::Stale) {
        _ownPressTargets = CurrentPlaces();
        _pressTargets = PressTargets::Own;
    }
    return *_ownPressTargets;
}

Button* EventSystem::ButtonUnder(const Graphic* topmost) const {
    if (!topmost) return nullptr;
    // Inactive or disabled buttons are passed over and the climb goes on. One that is merely not
    // interactable is still returned, which ends the climb and keeps a button further up from
    // being pressed.
    for (const Transform* t = &topmost->transform(); t; t = t->Parent())
        for (Button* button : t->gameObject().GetComponents<Button>())
            if (button->IsActiveAndEnabled()) return button;
    return nullptr;
}

void EventSystem::Process(int pointerId, Vector2 position, bool down, Release release) {
    const auto ofThisPointer = [pointerId](const Press& p) { return p.pointerId == pointerId; };
    // A pointer that neither goes down nor holds a press can press, keep or click nothing.
    if (!down && std::none_of(_presses.begin(), _presses.end(), ofThisPointer)) return;
    const UiDrawItem* hit = TopmostAt(CurrentPressTargets(), position);
    Button* under = ButtonUnder(hit ? hit->graphic : nullptr);

    if (down) {
        // A new press replaces whatever this pointer id still held, so a pointer has at most one
        // press.
        std::erase_if(_presses, ofThisPointer);
        if (under && under->interactable) _presses.push_back({pointerId, under});
    }
    // The search also runs right after a press was added, so a mouse button that goes down and up
    // within one frame clicks in this same call.
    const auto press = std::find_if(_presses.begin(), _presses.end(), ofThisPointer);
    if (press == _presses.end()) return;

    Button* pressed = press->button.Get();
    const bool stillValid = pressed && pressed == under && pressed->interactable;
    // The press is removed before onClick is raised, so listeners no longer see this pointer as
    // pressing. The iterator is invalid from here on; only the pressed pointer taken above is
    // used.
    if (!stillValid || release != Release::None) _presses.erase(press);
    if (stillValid && release == Release::Up) {
        _pressTargets = PressTargets::Stale;  // the click may change what is under the next pointer
        pressed->onClick.Raise();
    }
}

}  // namespace engine
