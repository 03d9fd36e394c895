/*
 * Queues raw events and, as each frame begins, turns them into held, down and up flags and a list
 * of touches. Inject checks and queues an event; BeginFrame clears what belonged to the last
 * frame, then feeds the queue to Apply until it is empty or an event asks to wait. A waiting event
 * stays at the front and is tried again on the next frame. The getters only read the resulting
 * state.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"

namespace engine {
namespace {

bool IsValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtonCount;
}

bool IsValidPhase(TouchPhase phase) {
    // An enum cast from a number can hold a value that has no enumerator, so the range is compared
    // as integers. This relies on Began being the first phase and Canceled the last.
    return static_cast<int>(phase) >= static_cast<int>(TouchPhase::Began) &&
           static_cast<int>(phase) <= static_cast<int>(TouchPhase::Canceled);
}

bool IsLift(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void Validate(const InputEvent& event) {
    // Every known kind returns or throws inside its case, so the throw after the switch is reached
    // only by an unknown kind.
    switch (event.kind) {
        case InputEvent::KeyDown:
        case InputEvent::KeyUp:
            if (!IsValidKeyCode(event.key))
                throw std::invalid_argument(
                    fmt::format("Input: no key with code {}", static_cast<int>(event.key)));
            return;
        case InputEvent::PointerDown:
        case InputEvent::PointerUp:
            if (!IsValidButton(event.button))
                throw std::invalid_argument(fmt::format(
                    "Input: mouse button {} is not 0 (left), 1 (right) or 2 (middle)", event.button));
            return;
        case InputEvent::PointerMove:
            return;
        case InputEvent::Touch:
            if (!IsValidPhase(event.phase))
                throw std::invalid_argument(
                    fmt::format("Input: no touch phase with value {}", static_cast<int>(event.phase)));
            return;
    }
    throw std::invalid_argument(
        fmt::format("Input: no event kind with value {}", static_cast<int>(event.kind)));
}

}  // namespace

void Input::Inject(const InputEvent& event) {
    // Comes first so that a rejected event is neither queued nor announced, and so that Apply can
    // index its arrays without checking again.
    Validate(event);
    _pending.push_back(event);
    OnInjected.Raise(event);
}

void Input::InjectKeyDown(KeyCode key) {
    Inject({.kind = InputEvent::KeyDown, .key = key});
}

void Input::InjectKeyUp(KeyCode key) {
    Inject({.kind = InputEvent::KeyUp, .key = key});
}

void Input::InjectPointerMove(Vector2 position) {
    Inject({.kind = InputEvent::PointerMove, .position = position});
}

void Input::InjectPointerDown(int button, Vector2 position) {
    Inject({.kind = InputEvent::PointerDown, .button = button, .position = position});
}

void Input::InjectPointerUp(int button, Vector2 position) {
    Inject({.kind = InputEvent::PointerUp, .button = button, .position = position});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Inject({.kind = InputEvent::Touch, .fingerId = fingerId, .phase = phase, .position = position});
}

void Input::PreUpdate(Scene& scene) {
    BeginFrame(scene.time().FrameCount());
}

void Input::BeginFrame(std::int64_t frameCount) {
    // _frame starts at 0, so the first count that applies anything is 1. A jump from 3 to 7 is
    // handled as a single new frame.
    if (frameCount <= _frame) return;
    _frame = frameCount;

    // Only the one-frame flags are cleared; held lasts until a release.
    for (ButtonState& key : _keys) key.down = key.up = false;
    for (ButtonState& button : _buttons) button.down = button.up = false;
    // Lifted touches go before the queue is applied, so a waiting Began with the same fingerId can
    // land as a new touch.
    std::erase_if(_touches, [](const Touch& t) { return IsLift(t.phase); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }

    while (!_pending.empty() && Apply(_pending.front())) _pending.pop_front();
}

// Refuses a press once the same button was released this frame. Down, up, down queued together for
// an idle key take three frames: down on the first, up on the second, down on the third.
bool Input::Press(ButtonState& state) {
    if (state.up) return false;
    // A repeat while held is used up without setting down again.
    if (!state.held) state.held = state.down = true;
    return true;
}

bool Input::Release(ButtonState& state) {
    if (state.down) return false;
    // A release of something not held is used up too, and reports no up.
    if (state.held) {
        state.held = false;
        state.up = true;
    }
    return true;
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::KeyDown:
            return Press(_keys[static_cast<std::size_t>(event.key)]);
        case InputEvent::KeyUp:
            return Release(_keys[static_cast<std::size_t>(event.key)]);
        case InputEvent::PointerMove:
            _mousePosition = event.position;
            return true;
        case InputEvent::PointerDown:
            // The pointer moves only once the press is accepted; otherwise it would jump to the
            // click's position a frame before the click is seen.
            if (!Press(_buttons[static_cast<std::size_t>(event.button)])) return false;
            _mousePosition = event.position;
            return true;
        case InputEvent::PointerUp:
            if (!Release(_buttons[static_cast<std::size_t>(event.button)])) return false;
            _mousePosition = event.position;
            return true;
        case InputEvent::Touch:
            return ApplyTouch(event);
    }
    return true;  // Inject validated the kind
}

bool Input::ApplyTouch(const InputEvent& event) {
    Touch* touch = FindTouch(event.fingerId);
    if (!touch) {
        if (event.phase == TouchPhase::Began)
            _touches.push_back({event.fingerId, event.position, Vector2(0.0f), TouchPhase::Began});
        return true;
    }
    // Lifted earlier this frame: landing again waits for the next frame; a move or a second
    // lift is stale.
    if (IsLift(touch->phase)) return event.phase != TouchPhase::Began;
    // Landed this frame: the lift waits, so the landing is seen on its own frame.
    if (IsLift(event.phase) && touch->phase == TouchPhase::Began) return false;

    // Adds up over all of the frame's events, and needs the old position, so it comes before the
    // assignment below. From x = 10, moves to 14 and then 12 give 4 - 2 = 2.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    // A finger that moves on its landing frame stays Began. One that moves away and returns to its
    // starting point within a frame ends as Stationary, since its delta is back to zero.
    if (IsLift(event.phase))
        touch->phase = event.phase;
    else if (touch->phase != TouchPhase::Began)
        touch->phase = touch->deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    return true;
}

// The result points into _touches, so it must not be kept across an insertion or removal there.
Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(_touches.begin(), _touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

const Input::ButtonState& Input::Key(KeyCode key) const {
    // Query keys come straight from the caller and never passed through Validate, so they are
    // checked before indexing.
    if (!IsValidKeyCode(key))
        throw std::out_of_range(fmt::format("Input: no key with code {}", static_cast<int>(key)));
    return _keys[static_cast<std::size_t>(key)];
}

const Input::ButtonState& Input::Button(int button) const {
    if (!IsValidButton(button))
        throw std::out_of_range(
            fmt::format("Input: mouse button {} is not 0 (left), 1 (right) or 2 (middle)", button));
    return _buttons[static_cast<std::size_t>(button)];
}

bool Input::GetKeyDown(KeyCode key) const {
    return Key(key).down;
}
bool Input::GetKey(KeyCode key) const {
    return Key(key).held;
}
bool Input::GetKeyUp(KeyCode key) const {
    return Key(key).up;
}
bool Input::GetMouseButtonDown(int button) const {
    return Button(button).down;
}
bool Input::GetMouseButton(int button) const {
    return Button(button).held;
}
bool Input::GetMouseButtonUp(int button) const {
    return Button(button).up;
}

const Touch& Input::GetTouch(int index) const {
    // The index is signed, so a negative one is caught here before the cast would turn it into a
    // huge position.
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range(fmt::format("Input: touch {} asked for, {} down", index, TouchCount()));
    return _touches[static_cast<std::size_t>(index)];
}

}  // namespace engine
