#pragma once
// Draggable: the base of anything the player drags onto board cells. It keeps the pose the
// item had when a drag began, the cells it stood on then and the cells it stands on now.
// While dragged the item follows the pointer over a level plane through its start
// position, lifted one unit; at the drop it either lands on the cells found under its
// first grid marker (OnDragEnd) or goes back (ResetDrag).
//
// When created it works out its markers' cell offsets from the first marker, with the
// configured board cell size; every item needs at least one marker to be placed.

#include <optional>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/physics/Plane.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Brimvale {

class Slot;

class Draggable : public engine::Component {
public:
    static constexpr engine::Vector3 kDragOffset{0.0f, 1.0f, 0.0f};

    std::vector<engine::Ref<engine::GameObject>> gridMarkers;
    std::vector<engine::Ref<Slot>> lastSlots;
    // None for an item that was never placed.
    std::optional<std::vector<engine::Ref<Slot>>> occupyingSlots;
    engine::Ref<Slot> connectedSlot;

    const std::vector<engine::Ref<engine::GameObject>>& GridMarkers() const { return gridMarkers; }

    // The operations, in this order for every draggable.
    virtual void OnDragStart(engine::Vector2 screenPos);
    virtual void OnDragging(engine::Vector2 screenPos, engine::Vector3 delta);
    virtual void OnDragEnd(const std::vector<engine::Ref<Slot>>& filledSlots);
    virtual void ResetDrag();
    virtual void DragDestroy();

    // The first marker's world position (the item's own without markers).
    engine::Vector3 AnchorPosition() const;

    template <class Self>
    static void Describe(engine::Fields<Self>& f) {
        f("gridMarkers", &Self::gridMarkers);
    }

protected:
    void Awake() override;
    engine::Camera* MainCamera() const;

private:
    engine::Vector3 _startPosition{0.0f};
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Plane _dragPlane;
    engine::Vector3 _dragOffset{0.0f};
};

}  // namespace Brimvale
