#pragma once
// Input: the scene's raw input — keys, mouse buttons, the pointer position and touches.
// The platform (SDL), tests and replays all feed it through the same Inject calls, which
// all go through Inject(const InputEvent&); OnInjected lets a recorder see each event.
// Needs only the scene's frame count; get it with scene.System<Input>().
//
// Frames. Injected events are queued and applied when the next frame begins (BeginFrame,
// called from PreUpdate and by any system that reads input earlier), so every answer about
// "this frame" stays the same for the whole frame.
//
// Quick presses. A press and a release of the same key, mouse button or finger that arrive
// before one frame are spread over two frames: the press is seen on the first frame and the
// release on the next, so a click inside one frame still reads as a down followed by an
// up, and no frame reports a key as pressed and released at once. The event that would undo
// a change already made this frame waits for the next frame, and so does every event
// injected after it, which keeps the order of everything the player did.
//
// Keys and buttons: a press of something already held (key repeat) and a release of
// something not held change nothing. Mouse buttons: 0 left, 1 right, 2 middle.
//
// Touches, in the order they landed: Began on the frame a finger lands; Moved (it moved
// since the last frame) or Stationary while it stays down; Ended or Canceled on the frame it
// lifts, after which it is gone from the next frame. deltaPosition is the movement since the
// last frame. A Began for a finger that is still down counts as a move; a move or lift of a
// finger that is not down is dropped (the platform lost its landing, there is nothing to
// move).
//
// Screen points are pixels from the bottom-left corner.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// One injected event, as a recorder writes it and a replay reads it back.
struct InputEvent {
    enum Kind : int { KeyDown, KeyUp, PointerMove, PointerDown, PointerUp, Touch };

    Kind kind = KeyDown;
    KeyCode key = KeyCode::A;              // KeyDown, KeyUp
    int button = 0;                        // PointerDown, PointerUp
    int fingerId = 0;                      // Touch
    TouchPhase phase = TouchPhase::Began;  // Touch
    Vector2 position{0.0f};                // PointerMove, PointerDown, PointerUp, Touch

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

class Input : public SceneSystem {
public:
    static constexpr int kMouseButtonCount = 3;

    // --- Injection (queued until the next frame begins) ---

    // Throws std::invalid_argument for a key, button, kind or phase outside its range, so a
    // bad replay line or platform mapping fails where it enters.
    void Inject(const InputEvent& event);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    void InjectPointerMove(Vector2 position);
    void InjectPointerDown(int button, Vector2 position);
    void InjectPointerUp(int button, Vector2 position);
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);

    // Raised by Inject for every accepted event, before it is applied. PendingFrame() then
    // tells the first frame that can apply it: a replay that injects the same events before
    // the same frames reproduces the run.
    Event<const InputEvent&> OnInjected;
    std::int64_t PendingFrame() const { return _frame + 1; }

    // --- Frames ---

    // Applies the queued events for this frame; later calls with the same (or an older)
    // frame count do nothing, so any system may call it before reading input.
    void BeginFrame(std::int64_t frameCount);
    void PreUpdate(Scene& scene) override;

    // --- Queries about the current frame ---

    // Throw std::out_of_range for a key or button outside its range.
    bool GetKeyDown(KeyCode key) const;  // pressed this frame
    bool GetKey(KeyCode key) const;      // held
    bool GetKeyUp(KeyCode key) const;    // released this frame
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Where the last pointer event put the pointer; (0, 0) before any.
    Vector2 MousePosition() const { return _mousePosition; }

    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Throws std::out_of_range for an index outside 0..TouchCount()-1.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return _touches; }

private:
    struct ButtonState {
        bool held = false;
        bool down = false;  // this frame
        bool up = false;    // this frame
    };

    // Each returns false when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    static bool Press(ButtonState& state);
    static bool Release(ButtonState& state);
    Touch* FindTouch(int fingerId);
    const ButtonState& Key(KeyCode key) const;
    const ButtonState& Button(int button) const;

    std::int64_t _frame = 0;
    std::deque<InputEvent> _pending;
    std::array<ButtonState, kKeyCodeCount> _keys{};
    std::array<ButtonState, kMouseButtonCount> _buttons{};
    Vector2 _mousePosition{0.0f};
    std::vector<Touch> _touches;
};

}  // namespace engine
