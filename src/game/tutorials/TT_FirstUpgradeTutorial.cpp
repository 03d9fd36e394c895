/*
 * Walks the player through placing two offered pieces on the upgrade board, then hands over to the
 * merge lesson. The upgrade phase start runs SetTutorial, which prepares gold, buttons, pointer
 * and text; from then on a placement reaches CheckComplete, which either re-aims the pointer or
 * completes. The button references gathered in SetTutorial are kept as members because Completed
 * passes them on.
 */
#include "src/game/tutorials/TT_FirstUpgradeTutorial.h"

#include <algorithm>

#include "src/core/SaveLoadManager.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/TT_FirstMergeTutorial.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/upgrades/SlotCreator.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"
#include "src/ui/UpgradePanelLocal.h"

namespace Brimvale {
bool TT_FirstUpgradeTutorial::CanActivate() const {
    return SaveLoadManager::GetLevel() <= kLastLevelIndex && !SaveLoadManager::SavedBoardHoldsAPiece();
}

void TT_FirstUpgradeTutorial::SetListener() {
    GetTutorialImage();
    Listen(manager().OnUpgradeSceneStarted.Add(this, &TT_FirstUpgradeTutorial::SetTutorial));
    Listen(manager().OnUpgradePlaced.Add(this, &TT_FirstUpgradeTutorial::CheckComplete));
}

void TT_FirstUpgradeTutorial::SetTutorial() {
    LevelManager& levels = LevelManager::Require();
    // The text asks for every offered piece to be placed while Start is hidden, so the
    // gold must cover them all, whatever the board's prices.
    float offered = 0.0f;
    if (const Level* level = levels.currentLevel.Get())
        for (const PowerUpPlacements& place : level->powerUpController->powerUpPositions)
            if (const PowerUps* piece = place.boundedPowerUp.Get()) offered += piece->GetPowerUpCost();
    // Pieces priced 30 and 25 add up to 55, so the floor stays 70; pieces at 45 and 40 raise it to
    // 85. A player with 80 is then set to 85, and one with 90 keeps 90.
    const float least = std::max(kLeastGold, offered);
    if (SaveLoadManager::GetMoney(levels.playerStartMoney) < least) SaveLoadManager::SetMoney(least);
    UpgradePanelLocal* panel = nullptr;
    if (engine::GameObject* shown = levels.GetLevelManagerLocalCanvas().upgradePanel.Get())
        panel = shown->GetComponent<UpgradePanelLocal>();
    if (panel) {
        // No event tells of the top-up, so the panel's gold label is brought up to date here.
        panel->UpgradeRemainMoneyText();
        if (engine::Button* start = panel->startButton.Get()) nextButton = start->gameObject();
        if (engine::Button* create = panel->createButton.Get()) rerollButton = create->gameObject();
    }
    if (engine::GameObject* start = nextButton.Get()) start->SetActive(false);
    if (engine::GameObject* create = rerollButton.Get()) create->SetActive(false);
    SetTutorialAgain();
    _tutorialTextInfo->StartText(kText);
}

// Reads the board afresh on each call, so after a placement the pointer starts at the first offer
// position that still binds a piece and ends at the first cell without an item.
void TT_FirstUpgradeTutorial::SetTutorialAgain() {
    engine::Vector3 from{0.0f}, to{0.0f};
    if (Level* level = LevelManager::Require().currentLevel.Get()) {
        for (const PowerUpPlacements& place : level->powerUpController->powerUpPositions)
            if (place.boundedPowerUp && place.pos) {
                from = place.pos->Position();
                break;
            }
        if (const SlotCreator* board = level->GetComponentInChildren<SlotCreator>(true))
            for (const engine::Ref<Slot>& cell : board->slots)
                if (cell && !cell->CurrentItem()) {
                    to = cell->transform().Position();
                    break;
                }
    }
    _tutorialImageMoving->StartMoving(from + TT_FirstUpgradeTutorial::kPointerOffset,
                                      to + TT_FirstUpgradeTutorial::kPointerOffset);
}

// The count goes up before the test: the first placement makes it 1 and re-aims, the second makes
// it 2 and completes.
void TT_FirstUpgradeTutorial::CheckComplete() {
    ++_totalUpgradePlaced;
    if (_totalUpgradePlaced < 2)
        SetTutorialAgain();
    else
        Completed();
}

void TT_FirstUpgradeTutorial::Completed() {
    Finish();
    // The cast relies on the manager holding a TT_FirstMergeTutorial under this type.
    auto& merge =
        static_cast<TT_FirstMergeTutorial&>(manager().GetTutorialByType(TutorialType::FirstUpgradeMerge));
    // Both references go over before SetListener, so the merge lesson already has the buttons it
    // must bring back when it starts listening.
    merge.nextButton = nextButton;
    merge.rerollButton = rerollButton;
    merge.SetListener();
}

}  // namespace Brimvale
