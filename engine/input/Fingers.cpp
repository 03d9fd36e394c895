/*
 * Turns the frame's mouse and touch state into a list of fingers and raises events from it.
 * PreUpdate drops and ages the fingers it already holds, passes the current input through Track,
 * which updates a finger or adds one, and raises events once the list is complete.
 */
#include "engine/input/Fingers.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

bool Fingers::IsDragging(const Finger& finger) const {
    return finger.farthestFromStart >= tapThresholdPixels;
}

bool Fingers::IsTap(const Finger& finger) const {
    return !IsDragging(finger) && finger.age <= tapMaxSeconds;
}

void Fingers::PreUpdate(Scene& scene) {
    Input& input = scene.System<Input>();
    input.BeginFrame(scene.time().FrameCount());

    std::erase_if(_fingers, [](const Finger& f) { return !f.isDown; });
    for (Finger& finger : _fingers) {
        finger.lastScreenPosition = finger.screenPosition;
        finger.age += scene.time().DeltaTime();
    }
    // Track appends new fingers at the end, so those from this index on landed this frame.
    const std::size_t landed = _fingers.size();

    // On the release frame the button is no longer held, yet the finger still needs its last
    // position and its lift.
    if (input.GetMouseButton(0) || input.GetMouseButtonUp(0))
        Track(kMouseFingerIndex, input.MousePosition(), input.GetMouseButtonUp(0));
    for (const Touch& touch : input.Touches())
        Track(touch.fingerId, touch.position,
              touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled);

    for (std::size_t i = landed; i < _fingers.size(); ++i) OnFingerDown.Raise(_fingers[i]);
    for (const Finger& finger : _fingers) OnFingerUpdate.Raise(finger);
    for (const Finger& finger : _fingers) {
        if (finger.isDown) continue;
        OnFingerUp.Raise(finger);
        if (IsTap(finger)) OnFingerTap.Raise(finger);
    }
}

void Fingers::Track(int index, Vector2 position, bool lifted) {
    auto it =
        std::find_if(_fingers.begin(), _fingers.end(), [index](const Finger& f) { return f.index == index; });
    if (it == _fingers.end()) {
        Finger finger;
        finger.index = index;
        finger.screenPosition = finger.lastScreenPosition = finger.startScreenPosition = position;
        finger.startedOverGui = overGui && overGui(position);
        it = _fingers.insert(_fingers.end(), finger);
    }
    it->screenPosition = position;
    // Keeps the maximum, so a finger that strays 12 px and comes back is still a drag at the
    // default threshold.
    it->farthestFromStart = std::max(it->farthestFromStart, glm::distance(position, it->startScreenPosition));
    it->isDown = !lifted;
}

}  // namespace engine
