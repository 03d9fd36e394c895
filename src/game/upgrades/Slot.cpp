/*
 * Keeps a cell's current item and full flag together, and switches its highlights. SetItem builds
 * on SetBuilding and adds the parenting, while RemoveItem and Clear undo the occupancy.
 * SetCurrentItem and SetIsFull each change only one of the two values.
 */
#include "src/game/upgrades/Slot.h"

#include "engine/assets/Fields.h"
#include "src/core/BrimvaleExtensions.h"
#include "src/game/upgrades/Draggable.h"

namespace Brimvale {
namespace {

void Show(engine::GameObject* highlight, bool b) {
    // A cell may lack a highlight, and SetActive is called only on a real change.
    if (highlight && highlight->ActiveSelf() != b) highlight->SetActive(b);
}

}  // namespace

void Slot::Start() {
    BrimvaleExtensions::SetRotToCamera(transform());
}

void Slot::SetItem(Draggable& item) {
    SetBuilding(item);
    item.transform().SetParent(&transform());
}

void Slot::SetBuilding(Draggable& item) {
    _isFull = true;
    _currentItem = &item;
}

void Slot::RemoveItem() {
    _isFull = false;
    _currentItem = nullptr;
}

void Slot::Clear() {
    if (Draggable* item = _currentItem.Get()) {
        // The item is deactivated, not destroyed, and it stays a child of whatever parent it had.
        item->gameObject().SetActive(false);
        _currentItem = nullptr;
    }
    _isFull = false;
}

void Slot::MergeHighlight(bool b) {
    Show(mergeHighlight.Get(), b);
}
void Slot::ReadyHighlight(bool b) {
    Show(readyHighlight.Get(), b);
}

void Slot::Describe(engine::Fields<Slot>& f) {
    f("mergeHighlight", &Slot::mergeHighlight);
    f("readyHighlight", &Slot::readyHighlight);
    f("gridIndex", &Slot::gridIndex);
}

}  // namespace Brimvale
