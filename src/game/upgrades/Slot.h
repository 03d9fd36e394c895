#pragma once
// Slot: one cell of the upgrade board. It knows the item standing on it (currentItem: the
// cell is empty for a drop exactly when there is none) and whether that item is there now
// (isFull goes false while the item is being dragged away, and true again if it comes back).

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/game/upgrades/Draggable.h"
#include "src/game/upgrades/Vector2Int.h"

namespace Brimvale {

class Slot : public engine::Component {
public:
    engine::Ref<engine::GameObject> mergeHighlight;
    engine::Ref<engine::GameObject> readyHighlight;
    Vector2Int gridIndex;  // authored for designers; the board goes by the cell's list index

    Draggable* CurrentItem() const { return _currentItem.Get(); }
    void SetCurrentItem(Draggable* item) { _currentItem = item; }
    bool IsFull() const { return _isFull; }
    void SetIsFull(bool full) { _isFull = full; }

    // The item stands here: full, current, and a child of the cell.
    void SetItem(Draggable& item);
    // As SetItem, leaving the item's parent alone.
    void SetBuilding(Draggable& item);
    void RemoveItem();
    // Hides the item standing here and empties the cell.
    void Clear();
    void MergeHighlight(bool b);
    void ReadyHighlight(bool b);

    static void Describe(engine::Fields<Slot>& f);

protected:
    void Start() override;

private:
    engine::Ref<Draggable> _currentItem;
    bool _isFull = false;
};

}  // namespace Brimvale
