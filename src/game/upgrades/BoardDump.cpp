/*
 * Describes the running level's upgrade board as JSON without changing it. The cells come from the
 * level's SlotCreator, and the offers, costs and highest pieces from its PowerUpController. Both
 * must be there, or the whole section is null.
 */
#include "src/game/upgrades/BoardDump.h"

#include <nlohmann/json.hpp>

#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"

namespace Brimvale {
namespace {

nlohmann::json Piece(const PowerUps* piece) {
    // The id is read from the definition, so a piece without one is written as null, like an empty
    // cell.
    if (!piece || !piece->currentPowerUpSO) return nullptr;
    return {{"id", piece->currentPowerUpSO->id}, {"level", piece->currentLevel}};
}

}  // namespace

nlohmann::json BoardSection(engine::Scene&) {
    LevelManager* manager = LevelManager::Instance();
    Level* level = manager ? manager->currentLevel.Get() : nullptr;
    // The true argument extends the search to inactive children, so a hidden grid is found as
    // well.
    SlotCreator* grid = level ? level->GetComponentInChildren<SlotCreator>(true) : nullptr;
    if (!grid || !level->powerUpController) return nullptr;
    const PowerUpController& board = *level->powerUpController;

    nlohmann::json cells = nlohmann::json::array();
    for (std::size_t i = 0; i < grid->slots.size(); ++i) {
        const Slot* cell = grid->slots[i].Get();
        cells.push_back(
            {{"index", i},
             {"piece", Piece(cell ? dynamic_cast<const PowerUps*>(cell->CurrentItem()) : nullptr)}});
    }
    nlohmann::json offers = nlohmann::json::array();
    for (std::size_t i = 0; i < board.powerUpPositions.size(); ++i) {
        const PowerUps* piece = board.powerUpPositions[i].boundedPowerUp.Get();
        // Empty places are skipped, so an offer's position in the array is not its place: with
        // places 0 and 2 filled, the array has two entries, and the second says place 2.
        if (!piece || !piece->currentPowerUpSO) continue;
        offers.push_back({{"place", i},
                          {"id", piece->currentPowerUpSO->id},
                          {"level", piece->currentLevel},
                          {"price", piece->GetPowerUpCost()}});
    }
    nlohmann::json highest = nlohmann::json::array();
    for (const PowerUps* piece : board.GetHighestPowerUps()) {
        nlohmann::json entry = Piece(piece);
        // Indexing by key adds to the object from Piece, and in nlohmann::json it also turns a
        // null into an object.
        entry["slotIndex"] = piece->slotIndex;
        highest.push_back(entry);
    }
    return {{"cells", cells},
            {"offers", offers},
            {"createCost", board.GetCreateCost()},
            {"createIndex", board.CreateButtonIndex()},
            {"MoneySpentOnPowerUps", board.MoneySpentOnPowerUps()},
            {"highest", highest}};
}

}  // namespace Brimvale
