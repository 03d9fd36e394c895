#include "src/game/upgrades/Slot.h"

#include "src/core/BrimvaleExtensions.h"
#include "src/game/upgrades/Draggable.h"

namespace Brimvale {
namespace {

void Show(engine::GameObject* highlight, bool b) {
    if (highlight && highlight->ActiveSelf() != b) highlight->SetActive(b);
}

}  // namespace

void Slot::Start() { BrimvaleExtensions::SetRotToCamera(transform()); }

void Slot::SetItem(Draggable& item) {
    SetBuilding(item);
    item.transform().SetParent(&transform());
}

void Slot::SetBuilding(Draggable& item) {
    isFull_ = true;
    currentItem_ = &item;
}

void Slot::RemoveItem() {
    isFull_ = false;
    currentItem_ = nullptr;
}

void Slot::Clear() {
    if (Draggable* item = currentItem_.Get()) {
        item->gameObject().SetActive(false);
        currentItem_ = nullptr;
    }
    isFull_ = false;
}

void Slot::MergeHighlight(bool b) { Show(mergeHighlight.Get(), b); }
void Slot::ReadyHighlight(bool b) { Show(readyHighlight.Get(), b); }

}  // namespace Brimvale
