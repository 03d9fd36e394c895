#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return owner_->transform(); }

Scene& Component::scene() const { return owner_->scene(); }

const Time& Component::time() const { return owner_->scene().time(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->scene().RefreshComponent(*this);
}

void Component::SkipUpdates() {
    updates_ = false;
    owner_->scene().toUpdate_.Remove(order_);
}

void Component::SkipLateUpdates() {
    lateUpdates_ = false;
    owner_->scene().toLateUpdate_.Remove(order_);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene& s = scene();
    if (!live_) {
        Log::Error("A routine can't start on '" + owner_->Name() + "': the component is not active");
        return {};
    }
    return s.routines().Start(Id(), std::move(routine), s.time().CurrentTimePrecise(), s.time().FrameCount());
}

void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }

void Component::StopAllRoutines() { scene().routines().StopAll(Id()); }

namespace {
Routine CallAfter(float delaySeconds, std::function<void()> call) {
    co_await Wait{delaySeconds};
    call();
}
}  // namespace

RoutineHandle Component::Invoke(float delaySeconds, std::function<void()> call) {
    return StartRoutine(CallAfter(delaySeconds, std::move(call)));
}

}  // namespace engine
