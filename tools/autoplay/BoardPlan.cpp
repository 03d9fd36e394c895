/*
 * Turns the state of the upgrade board into one gesture per call, a drag between two screen points
 * or a tap on a button. Each call takes a snapshot of the active pieces in a Board, goes through
 * its choices in order and returns the first that yields a gesture; a choice whose piece, cell or
 * button has no screen point falls through to the next. Nothing is kept between calls, so the
 * number of rerolls so far comes in from the caller. CheapestThenStart is the simpler plan and
 * hands over to Next while the tutorial's hand shows.
 */
#include "tools/autoplay/BoardPlan.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/level/GameDataManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/tutorials/TT_FirstUpgradeTutorial.h"
#include "src/game/upgrades/PO_Machine.h"
#include "src/game/upgrades/PO_Waiter.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"
#include "src/game/waiters/Waiter.h"
#include "src/game/waiters/WaiterController.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/UpgradePanelLocal.h"
#include "tools/autoplay/ScreenPoint.h"

namespace Brimvale {
namespace {

using engine::Vector2;

// A piece that changes something in this level: one of its machines, or its waiters.
bool Helps(const PowerUps& piece, Level& level) {
    if (const auto* machine = dynamic_cast<const PO_Machine*>(piece.currentPowerUpSO))
        return machine->powerUpType != MachinePowerUpType::None &&
               level.productMachinesController->GetMachineByType(machine->machineType) != nullptr;
    if (const auto* waiter = dynamic_cast<const PO_Waiter*>(piece.currentPowerUpSO))
        return waiter->waiterPowerUpType != WaiterPowerUpType::None && level.waiterController->waiterGo;
    // A piece without a definition ends here too, since a null pointer fails both casts.
    return false;
}

bool Equal(const PowerUps& a, const PowerUps& b) {
    // Definitions are compared by address, and the level must match as well: a level 1 and a level
    // 2 piece of one definition are not equal.
    return a.currentPowerUpSO == b.currentPowerUpSO && a.currentLevel == b.currentLevel;
}

// Holds references and plain pointers into the scene, so it is built anew in each call and must
// not be kept beyond it.
struct Board {
    engine::Scene& scene;
    Level& level;
    std::vector<PowerUps*> placed;
    std::vector<PowerUps*> offered;

    Board(engine::Scene& s, Level& l) : scene(s), level(l) {
        // Empty references and hidden pieces are dropped here, so the loops over placed and
        // offered need no null checks.
        for (const engine::Ref<PowerUps>& piece : level.powerUpController->placedPowerUps)
            if (piece && piece->gameObject().ActiveInHierarchy()) placed.push_back(piece.Get());
        for (const engine::Ref<PowerUps>& piece : level.powerUpController->readyToPlacePowerUps)
            if (piece && piece->gameObject().ActiveInHierarchy()) offered.push_back(piece.Get());
    }

    // A drag that picks `piece` up and lets go over `cell`, if both show on screen: a drop
    // lands on the cell under the pointer.
    std::optional<BoardGesture> DragOnto(const PowerUps& piece, const Slot* cell) const {
        if (!cell) return std::nullopt;
        const auto from = ScreenPointOf(scene, piece.AnchorPosition());
        const auto to = ScreenPointOf(scene, cell->transform().Position());
        if (!from || !to) return std::nullopt;
        return BoardGesture{*from, *to, true};
    }
    Slot* FirstEmptyCell() const {
        for (const engine::Ref<Slot>& cell : level.SlotCreator().slots)
            if (cell && !cell->CurrentItem()) return cell.Get();
        return nullptr;
    }
};

// The tutorial's hand, while it shows a drag on the board.
const TutorialImageMoving* TutorialPointer() {
    const LevelManager* levels = LevelManager::Instance();
    const auto* canvas = levels ? levels->GetComponent<LevelManagerLocalCanvas>() : nullptr;
    const ScreenSpaceTextPanel* overlay = canvas ? canvas->screenSpaceTextPanel.Get() : nullptr;
    const TutorialImageMoving* pointer = overlay ? overlay->TutorialImageMoving.Get() : nullptr;
    // A hand that is active but idle counts as no hand, just like a missing link anywhere in the
    // chain above.
    if (!pointer || !pointer->gameObject().ActiveInHierarchy() ||
        pointer->CurrentState() == TutorialImageMoving::State::Idle)
        return nullptr;
    return pointer;
}

// Of these world points, the one whose place on screen is where the hand points (the hand
// points a little below what it means, as the tutorial aims it), if any is close.
template <class Thing, class PositionOf>
Thing* PointedAt(engine::Scene& scene, const std::vector<Thing*>& things, PositionOf positionOf,
                 engine::Vector3 hand) {
    constexpr float kNear = 40.0f;
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) return nullptr;
    Thing* nearest = nullptr;
    // Starting at the limit makes one test do both jobs: of things 55, 30 and 12 away, the first
    // is refused, the second taken and the third replaces it. A thing exactly 40 away does not
    // match.
    float best = kNear;
    for (Thing* thing : things) {
        // The offset is added in world space before projecting; the distance is then measured on
        // screen.
        const engine::Vector3 at =
            camera->WorldToScreenPoint(positionOf(*thing) + TT_FirstUpgradeTutorial::kPointerOffset);
        const float distance = glm::distance(Vector2(at), Vector2(hand));
        if (distance < best) {
            best = distance;
            nearest = thing;
        }
    }
    return nearest;
}

// The least a level-1 piece of any definition costs.
float CheapestPiece() {
    float cheapest = 0.0f;
    // Tells a price not yet found from a real price of zero. With no definitions at all the result
    // stays 0.
    bool any = false;
    if (const GameDataManager* data = GameDataManager::Instance())
        for (const PowerUpSO* definition : data->powerUpSos)
            if (definition && !definition->levelData.empty() &&
                (!any || definition->levelData[0].cost < cheapest)) {
                cheapest = definition->levelData[0].cost;
                any = true;
            }
    return cheapest;
}

}  // namespace

std::optional<BoardGesture> BoardPlan::CheapestThenStart(engine::Scene& scene, Level& level,
                                                         const UpgradePanelLocal& panel) {
    // A tutorial's hand is followed like any player would, without rerolls.
    if (TutorialPointer()) {
        bool isReroll = false;
        // Passing kMaxRerolls as the count shuts the reroll branch, so the flag can be ignored. If
        // the hand matches no piece and cell, Next goes on to its own merges, purchases and Start.
        return Next(scene, level, panel, kMaxRerolls, isReroll);
    }
    const Board board(scene, level);
    const float gold = SaveLoadManager::GetMoney(100.0f);
    PowerUps* cheapest = nullptr;
    for (PowerUps* offer : board.offered)
        if (!cheapest || offer->GetPowerUpCost() < cheapest->GetPowerUpCost()) cheapest = offer;
    // Any money already spent on pieces rules out a second purchase. A piece priced 50 needs at
    // least 90 gold, and unlike in Next it need not help this level.
    if (cheapest && level.powerUpController->MoneySpentOnPowerUps() <= 0.0f &&
        cheapest->GetPowerUpCost() <= gold - kReserve)
        if (Slot* cell = board.FirstEmptyCell())
            if (auto drag = board.DragOnto(*cheapest, cell)) return drag;
    if (auto at = ButtonCentre(panel.startButton.Get())) return BoardGesture{*at, *at, false};
    return std::nullopt;
}

std::optional<BoardGesture> BoardPlan::Next(engine::Scene& scene, Level& level,
                                            const UpgradePanelLocal& panel, int rerollsSoFar,
                                            bool& isReroll) {
    // Cleared first, so each return other than the reroll tap reports false.
    isReroll = false;
    const Board board(scene, level);
    // A tutorial's hand shows the move to make: the piece at its start onto the cell at its end.
    if (const TutorialImageMoving* hand = TutorialPointer()) {
        // Placed pieces are candidates too, since the hand may start from one already on a cell.
        // Offered ones come first and so win a tie in distance.
        std::vector<PowerUps*> pieces = board.offered;
        pieces.insert(pieces.end(), board.placed.begin(), board.placed.end());
        std::vector<Slot*> cells;
        for (const engine::Ref<Slot>& cell : level.SlotCreator().slots)
            if (cell) cells.push_back(cell.Get());
        const auto position = [](const engine::Component& thing) { return thing.transform().Position(); };
        PowerUps* piece = PointedAt(scene, pieces, position, hand->FirstPoint());
        Slot* cell = PointedAt(scene, cells, position, hand->SecondPoint());
        if (piece && cell)
            if (auto drag = board.DragOnto(*piece, cell)) return drag;
    }
    const float gold = SaveLoadManager::GetMoney(100.0f);
    // With 120 gold, pieces priced up to 80 pass.
    const auto affordable = [&](const PowerUps& piece) { return piece.GetPowerUpCost() <= gold - kReserve; };

    // Starting j after i looks at each pair once and never pairs a piece with itself. The later
    // piece is dragged onto the earlier one's cell.
    for (std::size_t i = 0; i < board.placed.size(); ++i)
        for (std::size_t j = i + 1; j < board.placed.size(); ++j)
            if (Equal(*board.placed[i], *board.placed[j]))
                if (auto drag = board.DragOnto(*board.placed[j], board.placed[i]->connectedSlot.Get()))
                    return drag;

    for (PowerUps* offer : board.offered) {
        if (!affordable(*offer) || !Helps(*offer, level)) continue;
        for (PowerUps* onBoard : board.placed)
            if (Equal(*offer, *onBoard))
                if (auto drag = board.DragOnto(*offer, onBoard->connectedSlot.Get())) return drag;
    }

    // Below zero means that no helpful offer has been seen.
    float cheapest = -1.0f;
    for (PowerUps* offer : board.offered) {
        if (!Helps(*offer, level)) continue;
        // Recorded before the price is checked against the gold, so the reroll decision below also
        // knows of helpful offers that are too dear. The purchase itself takes the first
        // affordable offer, not the cheapest.
        if (cheapest < 0.0f || offer->GetPowerUpCost() < cheapest) cheapest = offer->GetPowerUpCost();
        if (!affordable(*offer)) continue;
        if (Slot* cell = board.FirstEmptyCell())
            if (auto drag = board.DragOnto(*offer, cell)) return drag;
    }

    // Worth a reroll when nothing offered can be bought and a fresh offer still could be.
    const float reroll = level.powerUpController->GetCreateCost();
    const bool nothingToBuy = cheapest < 0.0f || cheapest > gold - kReserve;
    // Without a helpful offer the cheapest definition stands in. If that costs 30 and a reroll 20,
    // then 120 gold leaves 60 after the reserve and it rerolls; 80 gold leaves 20 and it goes on
    // to Start.
    const float piecePrice = cheapest < 0.0f ? CheapestPiece() : cheapest;
    if (nothingToBuy && rerollsSoFar < kMaxRerolls && board.FirstEmptyCell() &&
        gold - reroll - kReserve >= piecePrice)
        if (auto at = ButtonCentre(panel.createButton.Get())) {
            // Set only once the button has a screen point, so the flag always comes with a tap.
            isReroll = true;
            return BoardGesture{*at, *at, false};
        }

    if (auto at = ButtonCentre(panel.startButton.Get())) return BoardGesture{*at, *at, false};
    return std::nullopt;
}

}  // namespace Brimvale
