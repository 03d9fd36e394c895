#include "src/game/tutorials/TT_FirstMergeTutorial.h"

#include <algorithm>

#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/TT_FirstUpgradeTutorial.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"

namespace Brimvale {

// Shares the first upgrade tutorial's condition, as this one only continues it.
bool TT_FirstMergeTutorial::CanActivate() const {
    return manager().CanTutorialActivate(TutorialType::FirstUpgrade);
}

void TT_FirstMergeTutorial::SetListener() {
    if (!manager().IsTutorialCompleted(TutorialType::FirstUpgrade)) return;
    GetTutorialImage();
    Listen(manager().OnUpgradeMerged.Add(this, &TT_FirstMergeTutorial::Completed));
    Listen(manager().OnUpgradePlaced.Add(this, &TT_FirstMergeTutorial::SetTutorial));
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->currentLevel)
        SetTutorial();
    else
        Completed();  // the scene is only starting: the first board was left before a merge
}

void TT_FirstMergeTutorial::SetTutorial() {
    const Level* level = LevelManager::Require().currentLevel.Get();
    if (!level) return;
    // Appends without clearing. With P, Q and R listed, all of the same definition id, P and Q are
    // taken and R stays; after S is placed the list is R, P, Q, R, S, from which R and then P are
    // taken.
    for (const engine::Ref<PowerUps>& piece : level->powerUpController->placedPowerUps)
        placedList.push_back(piece);
    const bool merged = std::ranges::any_of(
        placedList, [](const engine::Ref<PowerUps>& piece) { return piece && piece->currentLevel >= 2; });
    if (merged || !AnyMergeLeft(*level)) {
        Completed();
        return;
    }
    PowerUps* a = TakeNext(nullptr);
    PowerUps* b = TakeNext(a);
    // The text starts even when fewer than two pieces were found; only the pointer is switched off
    // then.
    _tutorialTextInfo->StartText(kText);
    if (a && b)
        _tutorialImageMoving->StartMoving(
            a->transform().Position() + TT_FirstUpgradeTutorial::kPointerOffset,
            b->transform().Position() + TT_FirstUpgradeTutorial::kPointerOffset);
    else
        _tutorialImageMoving->EnableDisable(false);
}

bool TT_FirstMergeTutorial::AnyMergeLeft(const Level& level) {
    const PowerUpController& board = *level.powerUpController;
    std::vector<const PowerUps*> pieces;
    for (const engine::Ref<PowerUps>& piece : board.placedPowerUps)
        if (piece) pieces.push_back(piece.Get());
    for (const engine::Ref<PowerUps>& piece : board.readyToPlacePowerUps)
        if (piece) pieces.push_back(piece.Get());
    // Fewer than two pieces: the next placement may still bring a pair.
    if (pieces.size() < 2) return true;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i]->CanMerge(*pieces[j], pieces[j]->currentLevel)) return true;
    return false;
}

PowerUps* TT_FirstMergeTutorial::TakeNext(const PowerUps* other) {
    // Pieces merged away since they were listed read as gone and are passed over, and so is
    // the piece already chosen, which the list may hold more than once.
    const auto candidate = [other](const engine::Ref<PowerUps>& piece) {
        return piece && piece.Get() != other;
    };
    auto chosen = std::ranges::find_if(placedList, [&](const engine::Ref<PowerUps>& piece) {
        return candidate(piece) && piece->currentPowerUpSO && piece->currentPowerUpSO->id == 0;
    });
    if (chosen == placedList.end()) chosen = std::ranges::find_if(placedList, candidate);
    if (chosen == placedList.end()) return nullptr;
    // Read before the erase, which invalidates the iterator.
    PowerUps* piece = chosen->Get();
    placedList.erase(chosen);
    return piece;
}

void TT_FirstMergeTutorial::Completed() {
    Finish();
    if (engine::GameObject* start = nextButton.Get()) start->SetActive(true);
    if (engine::GameObject* create = rerollButton.Get()) create->SetActive(true);
    // The lesson bought what was offered: the board offers again, so the new player sees
    // something to buy rather than an empty row.
    LevelManager* levels = LevelManager::Instance();
    if (levels && levels->currentLevel && levels->State() == LevelManager::LevelStates::UpgradeSelectPhase)
        levels->currentLevel->powerUpController->OfferAnew();
}

}  // namespace Brimvale
