#pragma once
// SlotCreator: the upgrade board of a level — its cells in a fixed order (row by row, each
// row left to right), which is the index the board save stores. The cells are laid out
// once, when the level is authored (CreateSlots); play uses the stored list. The board
// hides itself when play starts, taking the offer row standing on it along.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "src/game/upgrades/Slot.h"
#include "src/game/upgrades/Vector2Int.h"

namespace Brimvale {

class SlotCreator : public engine::Component {
public:
    Vector2Int slotCount;                        // x columns, y rows
    engine::Vector2 distanceBetweenSlots{0.0f};  // gaps between columns and between rows
    std::vector<engine::Ref<Slot>> slots;
    engine::Ref<Slot> slot;  // the cell template

    // Lays the grid out afresh from the template: rows centred on the board's origin along
    // x and running towards -z; the cell of row r, column c gets index r * columns + c.
    // Only the cells are replaced: other children of the board (the offer row) stay.
    void CreateSlots();
    // The cell's index in slots; -1 when it is not a cell of this board.
    int GetIndexBySlot(const Slot* cell) const;
    // Throws std::out_of_range outside the list.
    Slot& GetSlotByIndex(int index) const;
    void HideSlots();

    static void Describe(engine::Fields<SlotCreator>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedConnection _gameStarted;
};

}  // namespace Brimvale
