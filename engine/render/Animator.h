#pragma once
// Animator: a stand-in for an animation controller. It plays named states from a table
// (each with a length and a loop flag), holds named bool parameters for whoever draws the
// poses, and fires animation events: at a set time into a state it calls
// OnAnimationEvent(operation) on every enabled component of its object that is an
// AnimationEventReceiver, in component order.
//
// Time advances in LateUpdate by the frame's delta time times speed, so everything an
// Update started this frame is already playing. An event fires in the first frame whose
// state time reaches its time (time ≤ state time): once per play of a state that does not
// loop, and once per cycle of a looping state. Events of one frame fire in time order; if
// a receiver plays another state, the rest of the old state's events are dropped.
//
// The first state of the table is played at Start unless something was played before.
// While the animator is disabled its state and time are kept and do not advance.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the state
    std::string operation;

    static void Describe(Fields<AnimationEvent>& f);
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds; a looping state needs a positive length to cycle
    bool loop = false;
    std::vector<AnimationEvent> events;  // kept in time order by AddEvent

    // Content may list events in any order; they are put in time order after a read, and
    // an event outside 0..length is a fault, as AddEvent refuses it.
    static void Describe(Fields<AnimatorState>& f);
};

class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    float speed = 1.0f;  // negative speeds count as 0: states never run backwards

    AnimatorState& AddState(std::string name, float length, bool loop);
    // Logs an error and adds nothing when the state is unknown or time is outside 0..length.
    void AddEvent(std::string_view state, float time, std::string operation);

    // Starts the state from its beginning. Playing the state that is already playing
    // changes nothing (it keeps its time); an unknown state logs a warning and changes nothing.
    void Play(std::string_view state);
    // Empty before anything was played.
    const std::string& CurrentState() const { return _currentState; }
    bool IsPlaying(std::string_view state) const { return !_currentState.empty() && _currentState == state; }
    // Seconds the current state has run (scaled by speed), counting all its cycles.
    float StateTime() const { return static_cast<float>(_stateTime); }

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;

    static void Describe(Fields<Animator>& f);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    const AnimatorState* FindState(std::string_view name) const;
    AnimatorState* FindState(std::string_view name);
    void FirePassedEvents();
    void Notify(const std::string& operation);

    std::string _currentState;
    double _stateTime = 0.0;        // double: long loops at 60 Hz stay exact
    long long _cycle = 0;           // completed cycles of a looping state
    std::size_t _firedInCycle = 0;  // events of the current cycle already fired (a prefix by time)
    unsigned _playSerial = 0;       // changes on every Play, so a dispatch sees a state switch
    std::map<std::string, bool, std::less<>> _bools;
};

}  // namespace engine
