/*
 * Builds a grid of cells from a template and afterwards translates between a cell and its position
 * in the stored list. CreateSlots fills that list, and both lookups search or index it, so
 * reordering it changes what a saved index means. While enabled, the component listens for the
 * game start, if a level manager exists, and then deactivates its own object.
 */
#include "src/game/upgrades/SlotCreator.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Scene.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {

void SlotCreator::CreateSlots() {
    // Iterates over a copy of the child list, because destroying a child changes the list being
    // walked.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().Children()))
        if (child->GetComponent<Slot>()) scene().DestroyImmediate(child->gameObject());
    slots.clear();
    const int columns = slotCount.x, rows = slotCount.y;
    // The old cells are already gone here, so zero rows or no template leaves an empty board.
    if (rows <= 0 || !slot) return;
    const engine::Vector3 scale = slot->transform().LocalScale();
    const float dx = distanceBetweenSlots.x, dy = distanceBetweenSlots.y;
    const float rowWidth = scale.x * static_cast<float>(columns) + dx * static_cast<float>(columns - 1);
    for (int r = 0; r < rows; ++r) {
        const float z = -static_cast<float>(r) * (dy + scale.z);
        for (int c = 0; c < columns; ++c) {
            // Four columns of width 1 with gaps of 0.5 give a row width of 5.5 and centres at
            // -2.25, -0.75, 0.75 and 2.25.
            const float x = scale.x / 2.0f - rowWidth / 2.0f + (scale.x + dx) * static_cast<float>(c);
            Slot& cell = scene().Instantiate(*slot, &transform());
            cell.transform().SetLocalPosition({x, 0.0f, z});
            cell.gameObject().SetName("Slot " + std::to_string(slots.size()));
            slots.emplace_back(&cell);
        }
    }
}

int SlotCreator::GetIndexBySlot(const Slot* cell) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (cell && slots[i].Get() == cell) return static_cast<int>(i);
    return -1;
}

Slot& SlotCreator::GetSlotByIndex(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. An empty entry
    // throws too.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size() ||
        !slots[static_cast<std::size_t>(index)])
        throw std::out_of_range("the board has no cell " + std::to_string(index));
    return *slots[static_cast<std::size_t>(index)];
}

void SlotCreator::HideSlots() {
    gameObject().SetActive(false);
}

void SlotCreator::OnEnable() {
    if (LevelManager* manager = LevelManager::Instance())
        _gameStarted = manager->OnGameStarted.Add(this, &SlotCreator::HideSlots);
}

void SlotCreator::OnDisable() {
    _gameStarted.Disconnect();
}

void SlotCreator::Validate(engine::ValidationContext& context) const {
    if (slots.empty()) context.Error("/slots", "a board needs its cells");
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i])
            context.Error("/slots/" + std::to_string(i), "a board cell must name an object with a Slot");
}

void SlotCreator::Describe(engine::Fields<SlotCreator>& f) {
    f("slotCount", &SlotCreator::slotCount);
    f("distanceBetweenSlots", &SlotCreator::distanceBetweenSlots);
    f("slots", &SlotCreator::slots);
    f("slot", &SlotCreator::slot);
}

}  // namespace Brimvale
