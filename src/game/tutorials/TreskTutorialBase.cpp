/*
 * Tells the tutorials whether play is running, holds the level clock for them and drives the mask,
 * hand and text box. A tutorial calls GetTutorialImage while setting up, since ShowLine and
 * ShowTap do nothing without those widgets, and ends through Finish. Finish leaves the clock
 * alone: a tutorial that called StopTimer calls RestartTimer itself.
 */
#include "src/game/tutorials/TreskTutorialBase.h"

#include <string>

#include "engine/render/Camera.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/TutorialCensorImage.h"
#include "src/ui/TutorialImageMoving.h"
#include "src/ui/TutorialTextInfo.h"

namespace Brimvale {

bool TreskTutorialBase::CanActivate() const {
    return !_manager.IsTutorialCompleted(GetTutorialType());
}

void TreskTutorialBase::GetTutorialImage() {
    ScreenSpaceTextPanel& panel = *LevelManager::Require().GetLevelManagerLocalCanvas().screenSpaceTextPanel;
    _tutorialCensorImage = panel.TutorialCensorImageImage;
    _tutorialImageMoving = panel.TutorialImageMoving;
    _tutorialTextInfo = panel.TutorialTextInfo;
}

// Without the null test, a null level would equal the empty reference of a tutorial that holds no
// clock.
bool TreskTutorialBase::HoldsTimerOf(const Level* level) const {
    return level && _stoppedLevel.Get() == level;
}

Level* TreskTutorialBase::RunningLevel() {
    LevelManager* levels = LevelManager::Instance();
    if (!levels || levels->State() != LevelManager::LevelStates::LevelPlaying) return nullptr;
    Level* level = levels->currentLevel.Get();
    return level && !level->IsEndGameShowed ? level : nullptr;
}

void TreskTutorialBase::StopTimer() {
    Level* level = RunningLevel();
    if (!level || level->IsEndGameShowed) return;
    level->EnabledTimer = false;
    _stoppedLevel = level;
}

void TreskTutorialBase::RestartTimer() {
    Level* level = _stoppedLevel.Get();
    // Cleared before the loop below, which may visit this tutorial too; still set, it would count
    // as a holder and the clock would stay stopped.
    _stoppedLevel = nullptr;
    if (!level || level != RunningLevel() || level->IsEndGameShowed) return;
    // With two tutorials holding the same level, the first to finish leaves the clock stopped and
    // the last one starts it.
    for (const auto& [type, other] : _manager.TutorialDict())
        if (other->HoldsTimerOf(level)) return;
    level->EnabledTimer = true;
}

void TreskTutorialBase::HidePresentation() {
    if (TutorialCensorImage* mask = _tutorialCensorImage.Get()) mask->EnableDisable(false);
    if (TutorialImageMoving* pointer = _tutorialImageMoving.Get()) pointer->EnableDisable(false);
    if (TutorialTextInfo* text = _tutorialTextInfo.Get()) text->EnableDisable(false);
}

void TreskTutorialBase::ShowLine(std::string_view text, std::optional<engine::Vector3> near) {
    TutorialTextInfo* box = _tutorialTextInfo.Get();
    if (!box) return;
    std::optional<engine::Rect> spot;
    if (const TutorialCensorImage* mask = _tutorialCensorImage.Get()) {
        const engine::RectTransform& hole = *mask->RectTransform;
        // A mask in view decides the spot, whatever point was passed, so a caller that uses the
        // mask moves it before calling ShowLine.
        if (mask->Showing()) {
            spot = hole.GetScreenRect();
        } else if (near) {
            // Where the spotlight would stand on that point.
            const engine::Vector3 at = LevelManager::Require().MainCamera->WorldToScreenPoint(*near);
            const engine::Vector2 size = hole.GetLocalRect().Size() * hole.ScreenScale();
            // The rect starts at a corner, so half the size comes off the point: a 200 by 100 hole
            // around (500, 300) gives x 400 and y 250.
            spot = engine::Rect{at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
        }
    }
    box->StartText(std::string(text), spot);
}

void TreskTutorialBase::ShowTap(engine::Vector3 worldPoint) {
    if (TutorialImageMoving* hand = _tutorialImageMoving.Get()) hand->StartTapping(worldPoint);
}

void TreskTutorialBase::Finish() {
    StopListening();
    HidePresentation();
    _manager.TutorialCompleted(GetTutorialType());
}

}  // namespace Brimvale
