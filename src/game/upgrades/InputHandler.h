#pragma once
// InputHandler: turns the finger tracker's events into drags of board pieces. A finger
// that lands on a piece arms it; once the finger has travelled dragThreshold pixels the
// drag starts and the piece follows, drawn lifted above the finger; when the finger lifts,
// the piece drops onto the cell under the finger (or the mouse pointer), or goes back when
// there is none: the drop goes by where the player points, not by where the lifted piece is
// drawn. A finger that lands over
// the interface never picks a piece up, and one that lifts before the threshold changes
// nothing. One piece at a time: a second finger landing on a piece takes over the item.
// While a piece is dragged, the cell under the finger lights up: green when it is free,
// gold when the piece would merge with the one there. A piece tapped, or pressed and held
// for kHoldToExplain without moving, says what it does.
// A scene singleton; listens only while enabled. Needs the scene's Fingers and main Camera.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Event.h"
#include "engine/input/Fingers.h"
#include "engine/physics/LayerMask.h"
#include "src/core/GameLayers.h"
#include "src/core/SceneSingleton.h"
#include "src/game/upgrades/Draggable.h"

namespace Brimvale {

class Slot;

class InputHandler : public SceneSingleton<InputHandler> {
public:
    static constexpr float kPickDistance = 25.0f;
    static constexpr float kBoardDistance = 100.0f;
    static constexpr float kHoldToExplain = 0.5f;

    float dragThreshold = 10.0f;
    engine::LayerMask slotLayer = engine::LayerMask::Of(GameLayers::kBoardSlot);

    Draggable* DraggingItem() const { return _draggingItem.Get(); }
    bool DraggingStarted() const { return _draggingStarted; }

    void HandleFingerDown(const engine::Finger& finger);
    void HandleFingerUpdate(const engine::Finger& finger);
    void HandleFingerUp(const engine::Finger& finger);
    void HandleFingerTap(const engine::Finger& finger);
    void ReleaseItem();
    // The cell under the screen point, as a one-cell list; false when there is none.
    bool IsMoveOnTheBoard(engine::Vector2 pointer, std::vector<engine::Ref<Slot>>& slotsToFill) const;

    static void Describe(engine::Fields<InputHandler>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Lights the cell the dragged item would land on now, and puts out the one before.
    void ShowDropTarget(const Draggable& item, engine::Vector2 pointer);
    void ClearDropTarget();
    // The piece whose collider the ray through the screen point meets first, if any.
    static Draggable* PieceUnder(const engine::Scene& scene, engine::Vector2 screenPosition);

    engine::Ref<Draggable> _draggingItem;
    engine::Ref<Slot> _dropTarget;
    bool _draggingStarted = false;
    // How long the armed piece has been held without a drag, and whether it has said its line.
    float _heldSeconds = 0.0f;
    bool _explained = false;
    engine::Vector2 _fingerDownScreenPos{0.0f};
    // Where the dragging finger was last seen: the drop goes there.
    engine::Vector2 _pointerScreenPos{0.0f};
    std::vector<engine::ScopedConnection> _listeners;
};

}  // namespace Brimvale
