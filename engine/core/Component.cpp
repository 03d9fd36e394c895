/*
 * Links a component to its scene through its owner. Enabling is handed on to the scene, and
 * routines are filed under the component's id so that they can be stopped together. Apart from
 * SetEnabled, the methods here follow _owner unchecked, so the component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Of this class's own fields only the enabled flag is copied; the rest keep their defaults, so a
// copy starts unattached, not awoken and without a scene order.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Transform& Component::transform() const {
    return _owner->transform();
}

Scene& Component::scene() const {
    return _owner->scene();
}

const Time& Component::time() const {
    return _owner->scene().time();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_owner) _owner->scene().RefreshComponent(*this);
}

void Component::SkipUpdates() {
    _updates = false;
    _owner->scene()._toUpdate.Remove(_order);
}

void Component::SkipLateUpdates() {
    _lateUpdates = false;
    _owner->scene()._toLateUpdate.Remove(_order);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene& s = scene();
    if (!_live) {
        Log::Error("A routine can't start on '" + _owner->Name() + "': the component is not active");
        return {};
    }
    return s.routines().Start(Id(), std::move(routine), s.time().CurrentTimePrecise(), s.time().FrameCount());
}

void Component::StopRoutine(RoutineHandle handle) {
    scene().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(Id());
}

namespace {
// Both parameters are taken by value so that the coroutine owns them during the wait.
Routine CallAfter(float delaySeconds, std::function<void()> call) {
    co_await Wait{delaySeconds};
    call();
}
}  // namespace

RoutineHandle Component::Invoke(float delaySeconds, std::function<void()> call) {
    return StartRoutine(CallAfter(delaySeconds, std::move(call)));
}

}  // namespace engine
