#pragma once
// Fingers: the touch-input library the game listens to. It unifies touches and the mouse
// into fingers and raises down, update, up and tap events for them. Needs the scene's
// Input (it calls BeginFrame first, so it never reads a stale frame); get it with
// scene.System<Fingers>().
//
// A touch is the finger whose index is its fingerId; the mouse's left button is the finger
// with index -1. Everything happens in PreUpdate, so handlers run before any component's
// Start and Update of the frame. In each frame:
//   1. fingers that lifted on the previous frame are dropped;
//   2. OnFingerDown for each finger that landed this frame, in landing order;
//   3. OnFingerUpdate for every finger, every frame it is down, including the frame it
//      landed and the frame it lifted (so the last movement is seen before the up);
//   4. OnFingerUp for each finger that lifted this frame (isDown false), each followed by
//      OnFingerTap when it was a tap.
// A tap: the finger never got tapThresholdPixels or farther from where it landed, and was
// down for at most tapMaxSeconds. With the default 10 px, a finger that moved 9 px is a tap
// and one that moved 10 px is a drag. 0.5 s tells a quick tap from pressing and holding.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"

namespace engine {

struct Finger {
    int index = 0;  // -1 for the mouse, else the touch's fingerId
    Vector2 screenPosition{0.0f};
    Vector2 lastScreenPosition{0.0f};  // on the previous frame; where it landed on its first frame
    Vector2 startScreenPosition{0.0f};
    float age = 0.0f;                // seconds since it landed; 0 on its first frame
    float farthestFromStart = 0.0f;  // pixels; the most it has strayed from where it landed
    bool isDown = true;              // false on the frame it lifts
    bool startedOverGui = false;     // Fingers::overGui said so where it landed

    // Movement since the previous frame, in pixels.
    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
};

class Fingers : public SceneSystem {
public:
    static constexpr int kMouseFingerIndex = -1;

    float tapThresholdPixels = 10.0f;
    float tapMaxSeconds = 0.5f;
    // Set by the UI layer: whether a screen point lies over the interface. Unset means never.
    std::function<bool(Vector2)> overGui;

    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUpdate;
    Event<const Finger&> OnFingerUp;
    Event<const Finger&> OnFingerTap;

    // Whether the finger has got tapThresholdPixels or farther from where it landed.
    bool IsDragging(const Finger& finger) const;
    // Whether the finger, lifted now, would be a tap.
    bool IsTap(const Finger& finger) const;

    // Fingers down this frame and those lifting this frame, in landing order.
    const std::vector<Finger>& ActiveFingers() const { return _fingers; }

    void PreUpdate(Scene& scene) override;

private:
    void Track(int index, Vector2 position, bool lifted);

    std::vector<Finger> _fingers;
};

}  // namespace engine
