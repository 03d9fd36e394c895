/*
 * Turns finger events into calls on one board piece: finger down picks it by ray, updates start
 * and feed the drag, and finger up ends it. The state that ties the handlers together is
 * _draggingItem with _draggingStarted: an item without the flag is armed but still in its place.
 * The highlight during a drag and the drop itself both ask IsMoveOnTheBoard, so the lit cell and
 * the landing cell are found by the same kind of ray.
 */
#include "src/game/upgrades/InputHandler.h"

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "src/game/upgrades/Draggable.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/Slot.h"

namespace Brimvale {

void InputHandler::OnEnable() {
    engine::Fingers& fingers = scene().System<engine::Fingers>();
    _listeners.emplace_back(fingers.OnFingerDown.Add(this, &InputHandler::HandleFingerDown));
    _listeners.emplace_back(fingers.OnFingerUpdate.Add(this, &InputHandler::HandleFingerUpdate));
    _listeners.emplace_back(fingers.OnFingerUp.Add(this, &InputHandler::HandleFingerUp));
    _listeners.emplace_back(fingers.OnFingerTap.Add(this, &InputHandler::HandleFingerTap));
}

void InputHandler::OnDisable() {
    // Dropping the connections ends the subscriptions, so enabling again adds the four handlers
    // afresh instead of doubling them.
    _listeners.clear();
}

Draggable* InputHandler::PieceUnder(const engine::Scene& scene, engine::Vector2 screenPosition) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(scene, camera->ScreenPointToRay(screenPosition), kPickDistance,
                                  engine::LayerMask::All(), hit))
        return nullptr;
    // Only an object that carries PowerUps counts, so other kinds of draggable are not picked up
    // here, and a collider in front hides a piece behind it.
    return hit.collider->GetComponent<PowerUps>();
}

void InputHandler::HandleFingerDown(const engine::Finger& finger) {
    // Asked before the board ray, so a press on a button does not also arm the piece behind it.
    if (const engine::EventSystem* events = scene().FindSystem<engine::EventSystem>();
        events && events->IsPointerOverGameObject(finger.index))
        return;
    Draggable* piece = PieceUnder(scene(), finger.screenPosition);
    if (!piece) return;
    _draggingItem = piece;
    _draggingStarted = false;
    _heldSeconds = 0.0f;
    _explained = false;
    _fingerDownScreenPos = finger.screenPosition;
    _pointerScreenPos = finger.screenPosition;
}

void InputHandler::Update() {
    Draggable* item = _draggingItem.Get();
    // The clock runs only while a piece is armed and still. A started drag or a given explanation
    // stops it until the next finger lands on a piece.
    if (!item || _draggingStarted || _explained) return;
    _heldSeconds += time().DeltaTime();
    if (_heldSeconds < kHoldToExplain) return;
    _explained = true;
    if (auto* piece = dynamic_cast<PowerUps*>(item)) piece->ShowWhatItDoes();
}

void InputHandler::HandleFingerUpdate(const engine::Finger& finger) {
    Draggable* item = _draggingItem.Get();
    if (!item) return;
    // Measured from the landing point, not from the last event, so slow movement adds up. With the
    // default threshold of 10, going from (100, 100) to (106, 108) is a distance of exactly 10 and
    // starts the drag.
    if (!_draggingStarted && glm::distance(_fingerDownScreenPos, finger.screenPosition) >= dragThreshold) {
        _draggingStarted = true;
        item->OnDragStart(_fingerDownScreenPos);
    }
    // The update that starts the drag also falls through to here, so the piece follows at once.
    if (!_draggingStarted) return;
    _pointerScreenPos = finger.screenPosition;
    const engine::Vector2 delta = finger.ScreenDelta();
    item->OnDragging(finger.screenPosition, {delta.x, delta.y, 0.0f});
    ShowDropTarget(*item, finger.screenPosition);
}

void InputHandler::ShowDropTarget(const Draggable& item, engine::Vector2 pointer) {
    std::vector<engine::Ref<Slot>> under;
    Slot* cell = IsMoveOnTheBoard(pointer, under) ? under.front().Get() : nullptr;
    // Still the same cell, or still none: the lights change only when the pointer crosses into
    // another cell.
    if (cell == _dropTarget.Get()) return;
    ClearDropTarget();
    if (!cell) return;
    _dropTarget = cell;
    const Draggable* onCell = cell->CurrentItem();
    const auto* dragged = dynamic_cast<const PowerUps*>(&item);
    const auto* there = dynamic_cast<const PowerUps*>(onCell);
    // An occupied cell that cannot merge stays dark, and so does one that holds the dragged piece
    // itself.
    if (!onCell)
        cell->ReadyHighlight(true);
    else if (dragged && there && there != dragged && there->CanMerge(*dragged, dragged->currentLevel))
        cell->MergeHighlight(true);
}

void InputHandler::ClearDropTarget() {
    if (Slot* cell = _dropTarget.Get()) {
        cell->ReadyHighlight(false);
        cell->MergeHighlight(false);
    }
    _dropTarget = nullptr;
}

void InputHandler::HandleFingerUp(const engine::Finger& finger) {
    if (_draggingStarted) _pointerScreenPos = finger.screenPosition;
    ReleaseItem();
}

void InputHandler::ReleaseItem() {
    ClearDropTarget();
    // A piece that was armed but not dragged is simply let go: OnDragStart never ran, so there is
    // no pose to settle or restore.
    if (Draggable* item = _draggingItem.Get(); item && _draggingStarted) {
        std::vector<engine::Ref<Slot>> slotsToFill;
        if (IsMoveOnTheBoard(_pointerScreenPos, slotsToFill))
            item->OnDragEnd(slotsToFill);
        else
            item->ResetDrag();
    }
    _draggingItem = nullptr;
}

bool InputHandler::IsMoveOnTheBoard(engine::Vector2 pointer,
                                    std::vector<engine::Ref<Slot>>& slotsToFill) const {
    // Emptied first, so a false result leaves no cells from an earlier call in the caller's list.
    slotsToFill.clear();
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return false;
    engine::RaycastHit hit;
    // Only colliders on slotLayer are tested, so whatever stands on other layers cannot block the
    // ray.
    if (!engine::Physics::Raycast(scene(), camera->ScreenPointToRay(pointer), kBoardDistance, slotLayer, hit))
        return false;
    Slot* cell = hit.collider->GetComponent<Slot>();
    if (!cell) return false;
    slotsToFill.emplace_back(cell);
    return true;
}

void InputHandler::HandleFingerTap(const engine::Finger& finger) {
    if (_explained) return;  // held long enough to have said it already
    if (auto* piece = dynamic_cast<PowerUps*>(PieceUnder(scene(), finger.screenPosition)))
        piece->ShowWhatItDoes();
}

void InputHandler::Describe(engine::Fields<InputHandler>& f) {
    f("dragThreshold", &InputHandler::dragThreshold);
}

}  // namespace Brimvale
