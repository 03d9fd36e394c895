/*
 * Plays timed states and hands their events to the object's other components. Play resets the
 * position in a state; each LateUpdate then adds the scaled frame time and lets FirePassedEvents
 * catch up, one event or one cycle turn per pass, with Notify making the calls. The catch-up
 * relies on every state's events being in time order, because a single count marks how many of
 * them have fired. The current state is held by name and looked up again on each pass, so the
 * table may change while a receiver runs.
 */
#include "engine/render/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/AnimationEventReceiver.h"

namespace engine {

void AnimationEvent::Describe(Fields<AnimationEvent>& f) {
    f("time", &AnimationEvent::time);
    f("operation", &AnimationEvent::operation);
}

void Animator::Describe(Fields<Animator>& f) {
    f("states", &Animator::states);
    f("speed", &Animator::speed);
}

void AnimatorState::Describe(Fields<AnimatorState>& f) {
    f("name", &AnimatorState::name);
    f("length", &AnimatorState::length);
    f("loop", &AnimatorState::loop);
    f("events", &AnimatorState::events);
    f.AfterRead([](AnimatorState& state, ReadContext& context) {
        ReadContext::Step inEvents(context, "events");
        for (std::size_t i = 0; i < state.events.size(); ++i) {
            const AnimationEvent& event = state.events[i];
            // A NaN time fails both comparisons, so it is reported as well.
            if (event.time >= 0.0f && event.time <= state.length) continue;
            ReadContext::Step at(context, i);
            ReadContext::Step time(context, "time");
            context.Error(fmt::format("the event '{}' at {} s lies outside the state '{}' (0..{} s)",
                                      event.operation, event.time, state.name, state.length));
        }
        // Sorting waits until the errors are reported, so their indices match the order in the
        // content. It is stable: events at the same time fire in the order they were listed.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    });
}

// The reference points into the vector, so another AddState may invalidate it. Names are not
// checked for duplicates, and FindState returns the first match.
AnimatorState& Animator::AddState(std::string name, float length, bool loop) {
    states.push_back(AnimatorState{std::move(name), length, loop, {}});
    return states.back();
}

void Animator::AddEvent(std::string_view state, float time, std::string operation) {
    AnimatorState* target = FindState(state);
    if (!target) {
        Log::Error("Animator on '" + gameObject().Name() + "' has no state '" + std::string(state) +
                   "' for the event '" + operation + "'");
        return;
    }
    if (!(time >= 0.0f && time <= target->length)) {
        Log::Error(
            fmt::format("Animator on '{}': the event '{}' at {} s lies outside the state '{}' (0..{} s)",
                        gameObject().Name(), operation, time, target->name, target->length));
        return;
    }
    auto& events = target->events;
    // upper_bound places the new event after those of equal time: adding 0.5 to 0.2, 0.5, 0.9 puts
    // it third, so ties fire in the order they were added.
    const auto at = std::upper_bound(events.begin(), events.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(operation)});
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

AnimatorState* Animator::FindState(std::string_view name) {
    return const_cast<AnimatorState*>(std::as_const(*this).FindState(name));
}

void Animator::Play(std::string_view state) {
    if (IsPlaying(state)) return;
    if (!FindState(state)) {
        Log::Warning("Animator on '" + gameObject().Name() + "' has no state '" + std::string(state) + "'");
        return;
    }
    _currentState = std::string(state);
    _stateTime = 0.0;
    _cycle = 0;
    _firedInCycle = 0;
    // A name comparison would miss a receiver that plays another state and then this one again;
    // the serial still differs.
    ++_playSerial;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto it = _bools.find(name); it != _bools.end())
        it->second = value;
    else
        _bools.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

void Animator::Start() {
    if (_currentState.empty() && !states.empty()) Play(states.front().name);
}

void Animator::LateUpdate() {
    if (_currentState.empty()) return;
    _stateTime += static_cast<double>(time().DeltaTime()) * static_cast<double>(std::max(speed, 0.0f));
    FirePassedEvents();
}

void Animator::FirePassedEvents() {
    // A receiver may play another state or destroy this object; look everything up again
    // after each call and stop as soon as the play it belonged to is over.
    const Ref<Animator> self(*this);
    const unsigned serial = _playSerial;
    // self is tested first, because once a receiver has destroyed the animator its members must
    // not be read.
    while (self && serial == _playSerial && IsActiveAndEnabled()) {
        const AnimatorState* state = FindState(_currentState);
        if (!state) return;
        // A looping state of zero length would never get past its cycle end, so it runs as one
        // that does not loop.
        const bool cycles = state->loop && state->length > 0.0f;
        const double length = static_cast<double>(state->length);
        const double cycleStart = cycles ? static_cast<double>(_cycle) * length : 0.0;
        const double cycleEnd = cycles ? cycleStart + length : _stateTime;
        // Time is capped at the cycle's end so that a long frame finishes each cycle in turn. With
        // length 1, an event at 0.5 and state time 2.3, cycles 0 and 1 see local time 1 and fire,
        // while cycle 2 sees 0.3 and waits.
        const double local = std::min(_stateTime, cycleEnd) - cycleStart;

        if (_firedInCycle < state->events.size() &&
            static_cast<double>(state->events[_firedInCycle].time) <= local) {
            const std::string operation = state->events[_firedInCycle].operation;
            // Counted before the call: if the receiver plays another state, Play zeroes the count,
            // and a later increment would skip the new state's first event.
            ++_firedInCycle;
            Notify(operation);
            continue;
        }
        if (!cycles || _stateTime < cycleEnd) return;
        ++_cycle;
        _firedInCycle = 0;
    }
}

// Listeners are gathered before the first call, so components added or destroyed by a receiver do
// not disturb the loop. One destroyed or disabled by an earlier listener is skipped. The others
// still hear this event even if a receiver switches state.
void Animator::Notify(const std::string& operation) {
    std::vector<Ref<Component>> listeners;
    for (Component* component : gameObject().GetComponents<Component>())
        if (dynamic_cast<AnimationEventReceiver*>(component)) listeners.emplace_back(component);
    for (const Ref<Component>& listener : listeners) {
        Component* component = listener.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        dynamic_cast<AnimationEventReceiver&>(*component).OnAnimationEvent(operation);
    }
}

}  // namespace engine
