/*
 * Carries a board piece through a drag and keeps the cells it covers in step. OnDragStart records
 * the pose and the cells and frees them, and OnDragging moves the piece. The drag is then closed
 * by OnDragEnd with new cells, by ResetDrag back to the start, or by DragDestroy. The last two
 * work from what OnDragStart recorded, so it has to run first.
 */
#include "src/game/upgrades/Draggable.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "src/core/GameConfig.h"
#include "src/game/upgrades/GridMarker.h"
#include "src/game/upgrades/Slot.h"

namespace Brimvale {

// Gives each marker its offset in whole cells from the first marker, which itself gets 0, 0. With
// a cell size of 1, a marker 1.99 away in x gets 2, where a bare cast would give 1. Without a
// first marker no offsets are set.
void Draggable::Awake() {
    if (gridMarkers.empty() || !gridMarkers.front()) return;
    const engine::Vector3 origin = gridMarkers.front()->transform().Position();
    const auto* config = GameAssets::Scripts::GameConfig::Instance();
    const float cell = config ? config->boardCellSize : 1.0f;
    for (const engine::Ref<engine::GameObject>& marker : gridMarkers) {
        if (!marker) continue;
        const engine::Vector3 p = marker->transform().Position();
        GridMarker* grid = marker->GetComponent<GridMarker>();
        if (!grid) grid = &marker->AddComponent<GridMarker>();
        // nearbyint: nearest, ties to even.
        grid->offset = {static_cast<int>(std::nearbyint((p.x - origin.x) / cell)),
                        static_cast<int>(std::nearbyint((p.z - origin.z) / cell))};
    }
}

engine::Camera* Draggable::MainCamera() const {
    return engine::Camera::Main(scene());
}

void Draggable::OnDragStart(engine::Vector2) {
    _startPosition = transform().Position();
    _startRotation = transform().Rotation();
    // A level plane through the starting point, so the piece keeps its starting height, plus the
    // drag offset, wherever the pointer goes.
    _dragPlane = engine::Plane({0.0f, 1.0f, 0.0f}, _startPosition);
    _dragOffset = kDragOffset;
    // A piece that holds no cells leaves this empty, which also drops the cells of an earlier
    // drag.
    lastSlots = occupyingSlots.value_or(std::vector<engine::Ref<Slot>>{});
    if (occupyingSlots)
        for (const engine::Ref<Slot>& cell : *occupyingSlots)
            if (cell) cell->SetIsFull(false);
}

void Draggable::OnDragging(engine::Vector2 screenPos, engine::Vector3) {
    const engine::Camera* camera = MainCamera();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    float enter = 0.0f;
    // When the ray misses the plane, the piece stays where it was last put.
    if (_dragPlane.Raycast(ray, enter)) transform().SetPosition(ray.GetPoint(enter) + _dragOffset);
}

void Draggable::OnDragEnd(const std::vector<engine::Ref<Slot>>& filledSlots) {
    connectedSlot = filledSlots.empty() ? engine::Ref<Slot>() : filledSlots.front();
    transform().SetRotation(_startRotation);
    occupyingSlots = filledSlots;
    for (const engine::Ref<Slot>& cell : filledSlots)
        if (cell) cell->SetItem(*this);
    // The position is relative to the parent the piece has by now, so it is set after the SetItem
    // calls.
    transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
}

void Draggable::ResetDrag() {
    transform().SetPositionAndRotation(_startPosition, _startRotation);
    // A piece that came from no cell only gets its pose back; there is nothing to mark as full
    // again.
    if (lastSlots.empty()) return;
    occupyingSlots = lastSlots;
    for (const engine::Ref<Slot>& cell : lastSlots)
        if (cell) cell->SetIsFull(true);
}

void Draggable::DragDestroy() {
    // Clears the cells held when the drag began, then removes the whole object, not just this
    // component.
    for (const engine::Ref<Slot>& cell : lastSlots)
        if (cell) cell->Clear();
    scene().Destroy(gameObject());
}

// Uses the same first marker that Awake measures the offsets from, so anchor and offsets agree; a
// piece without one is anchored at its own position.
engine::Vector3 Draggable::AnchorPosition() const {
    if (!gridMarkers.empty() && gridMarkers.front()) return gridMarkers.front()->transform().Position();
    return transform().Position();
}

}  // namespace Brimvale
