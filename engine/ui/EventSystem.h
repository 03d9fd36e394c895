#pragma once
// EventSystem: pointer input for the UI — ray casts, "is the pointer over the UI", and
// button clicks. A scene system (scene.System<EventSystem>()); enabled canvases register
// with it, so a scene with a canvas always has one. When the first canvas registers it
// gives the scene's Fingers its overGui test, so fingers know whether they landed on the UI.
//
// Pointers: the mouse's left button is pointer -1 (Fingers' mouse finger); a touch is
// the pointer of its fingerId.
//
// Whether a pointer is over the UI is ray cast once per frame, at the first question or in
// PreUpdate, whichever comes first (PreUpdate casts only in a frame in which a pointer
// presses, holds or lets go: in any other nothing can be pressed and nobody asks), and that
// answer holds for the whole frame: a button
// whose click hides its panel still counts as under the pointer for the rest of the frame,
// so the tap that pressed it does not also reach the world behind. Laying the UI out is
// kept between frames and redone only when the scene's LayoutVersion, a canvas's sorting
// order or its scale (the screen size) has changed, so an unchanged UI costs no walk. The UI is laid out once
// for that ray cast, and every pointer is answered from it; Fingers' overGui is answered
// from it too, so a finger's landing and its pointer agree about the UI. RaycastAll, in
// contrast, looks at the UI as it is at the call.
//
// Each frame, in PreUpdate (after Input::BeginFrame, which it calls itself), for the mouse
// and then each touch in landing order, it ray casts at the pointer — when the pointer
// goes down or holds a press; otherwise nothing below can happen — and then:
//   - on a press (mouse down, touch Began): the first active and enabled Button on the
//     topmost hit's object or above it becomes the pointer's pressed button, if it is
//     interactable;
//   - while held: when the button under the pointer is no longer the pressed one (the drag
//     left it), or it stopped being interactable, active or enabled, the press is
//     cancelled for good;
//   - on a release (mouse up, touch Ended) over the pressed button: onClick, once. A
//     Canceled touch releases without a click.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Graphic;

struct UiHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
};

class EventSystem : public SceneSystem {
public:
    static constexpr int kMousePointerId = -1;

    // Raycast-target graphics under the screen point, topmost first (see UiDrawList for the
    // order), as the UI is now. Pointers are valid until the end of the frame.
    std::vector<UiHit> RaycastAll(Vector2 screenPoint) const;
    // What the enabled canvases show, back to front, for the renderer.
    std::vector<UiDrawItem> DrawList() const { return UiDrawList::Collect(_canvases); }

    // Whether the mouse, or the touch with this fingerId (-1 is the mouse), is over a
    // raycast-target graphic this frame. False for a finger that is not touching this frame.
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(kMousePointerId); }
    bool IsPointerOverGameObject(int pointerId) const;

    // Whether some pointer holds a press on the button.
    bool IsPressing(const Button& button) const;

    void PreUpdate(Scene& scene) override;

private:
    friend class Canvas;
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    struct Press {
        int pointerId = 0;
        Ref<Button> button;
    };
    enum class Release { None, Up, Cancel };

    // Which hit-target list answers for presses: the frame's, while the UI is still as it
    // was laid out for it; a list of their own once a click may have changed the UI.
    enum class PressTargets { Stale, Frame, Own };

    using Places = std::shared_ptr<const std::vector<UiDrawItem>>;
    // What decides the layout besides the scene's LayoutVersion.
    struct CanvasState {
        const Canvas* canvas;
        int sortingOrder;
        float scaleFactor;
        Vector2 size;
        bool operator==(const CanvasState&) const = default;
    };

    // Every graphic's place as the UI is now (raycastTarget is read by the hit tests).
    const Places& CurrentPlaces() const;
    void RefreshPointersOver() const;
    bool IsOverUiThisFrame(Vector2 point) const;
    void Process(int pointerId, Vector2 position, bool down, Release release);
    const std::vector<UiDrawItem>& CurrentPressTargets();
    Button* ButtonUnder(const Graphic* topmost) const;

    Scene* _scene = nullptr;         // set when the first canvas registers
    std::vector<Canvas*> _canvases;  // active and enabled, in the order they were enabled
    std::vector<Press> _presses;
    mutable std::vector<int> _overThisFrame;
    mutable std::int64_t _overFrame = -1;
    // The places the frame's pointer answers were cast against; only their rects are read
    // after the frame's PreUpdate. A newer layout never changes a list handed out.
    mutable Places _frameTargets;
    Places _ownPressTargets;
    mutable Places _places;
    mutable std::uint64_t _placesVersion = 0;
    mutable std::vector<CanvasState> _placesCanvases;
    PressTargets _pressTargets = PressTargets::Stale;
};

}  // namespace engine
