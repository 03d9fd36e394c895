#include "src/ui/InGamePanelLocal.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelStars.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

using PlainRefresh = void (InGamePanelLocal::*)();
using PaymentRefresh = void (InGamePanelLocal::*)(float, engine::Transform*);
constexpr PlainRefresh kOnGoldEarned = &InGamePanelLocal::UpdateGoldUI;
constexpr PaymentRefresh kOnGoldEarnedFromCustomer = &InGamePanelLocal::UpdateGoldUI;

}  // namespace

void InGamePanelLocal::OnEnable() {
    // A replay shows the level it plays; the campaign's level is the saved one.
    const LevelManager& levels = LevelManager::Require();
    const int shown = levels.IsReplay() ? levels.CurrentLevelIndex() : SaveLoadManager::GetLevel();
    levelText->SetText(engine::Format("Level {0}", shown + 1));
    settingsButton->onClick.Add(this, &InGamePanelLocal::OpenSettingsPanel);
    LevelManager& manager = LevelManager::Require();
    manager.OnGoldEarnedFromCustomer.Add(this, kOnGoldEarnedFromCustomer);
    manager.OnGoldEarned.Add(this, kOnGoldEarned);
    _subscribedManager = manager;
    LevelComboMechanic& combo = (*manager.currentLevel).GetLevelComboMechanic();
    combo.OnComboStateChanged.Add(this, &InGamePanelLocal::UpdateComboState);
    _subscribedCombo = combo;
    // The bar may still show a combo of an attempt that ended while the panel was hidden
    // (a restart, the next level, a failure): it follows this level's combo from the start.
    UpdateComboState(combo.GetComboMultiplier().first);
    UpdateGoldUI();
    _shownSeconds = -1;  // the timer label is written afresh on the first frame shown
}

void InGamePanelLocal::OnDisable() {
    if (engine::Button* button = settingsButton.Get())
        button->onClick.Remove(this, &InGamePanelLocal::OpenSettingsPanel);
    // An event whose owner is already gone took its listener with it.
    if (LevelManager* manager = _subscribedManager.Get()) {
        manager->OnGoldEarnedFromCustomer.Remove(this, kOnGoldEarnedFromCustomer);
        manager->OnGoldEarned.Remove(this, kOnGoldEarned);
    }
    if (LevelComboMechanic* combo = _subscribedCombo.Get())
        combo->OnComboStateChanged.Remove(this, &InGamePanelLocal::UpdateComboState);
    _subscribedManager.Reset();
    _subscribedCombo.Reset();
}

void InGamePanelLocal::Update() {
    // The back key (Escape, the phone's back button) does what the "II" button does.
    if (scene().System<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) OpenSettingsPanel();
    _remainTime = (*LevelManager::Require().currentLevel)._remainTime;
    // The timer stops at or a hair below zero; the label never shows a negative time.
    const float shown = std::max(_remainTime, 0.0f);
    const int minutes = static_cast<int>(std::floor(shown / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
    if (minutes * 60 + seconds == _shownSeconds) return;
    _shownSeconds = minutes * 60 + seconds;
    remainTimeText->SetText(engine::Format("{0:00}:{1:00}", minutes, seconds));
    const int lit = StarsNow();
    for (std::size_t i = 0; i < starImages.size(); ++i)
        (*starImages[i]).SetColor(static_cast<int>(i) < lit ? starLitColor : starOutColor);
}

int InGamePanelLocal::StarsNow() const {
    return LevelStars::Of(*LevelManager::Require().currentLevel);
}

void InGamePanelLocal::UpdateGoldUI() {
    const Level& level = *LevelManager::Require().currentLevel;
    const float earned = level.EarnedGold();
    const float target = level.levelOptions.goldTarget;
    fillImageGold->SetFillAmount(earned / target);
    remainGoldText->SetText(engine::Format("{0:f0}/{1:f0}", earned, target));
}

void InGamePanelLocal::UpdateGoldUI(float, engine::Transform*) {
    UpdateGoldUI();
    engine::Transform& counter = remainGoldText->transform();
    engine::tween::KillTweensOf(counter, true);
    engine::tween::DOPunchScale(counter, {0.2f, 0.2f, 0.0f}, 0.25f, 8, 0.6f);
}

void InGamePanelLocal::UpdateComboState(bool active) {
    ComboBar& bar = *comboBar;
    if (!active) {
        bar.gameObject().SetActive(false);
        return;
    }
    bar.gameObject().SetActive(true);
    bar.EnableComboBar();
}

void InGamePanelLocal::OpenSettingsPanel() {
    LevelManager& manager = LevelManager::Require();
    // Only a level in play pauses. After the end (the panel stays up for the 3 s before the
    // completed panel) a Restart would refund a board the win has already saved.
    if (!(*manager.currentLevel).EnabledTimer) return;
    manager.GetLevelManagerLocalCanvas().EnableDisableSettingsPanel(true);
}

void InGamePanelLocal::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the in-game panel",
                    {{"/remainTimeText", !remainTimeText.IsEmpty()},
                     {"/remainGoldText", !remainGoldText.IsEmpty()},
                     {"/levelText", !levelText.IsEmpty()},
                     {"/comboBar", !comboBar.IsEmpty()},
                     {"/fillImageGold", !fillImageGold.IsEmpty()},
                     {"/settingsButton", !settingsButton.IsEmpty()}});
    for (std::size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i].IsEmpty())
            context.Error("/starImages/" + std::to_string(i), "a star of the HUD is missing");
}

void InGamePanelLocal::Describe(engine::Fields<InGamePanelLocal>& f) {
    using P = InGamePanelLocal;
    f("remainTimeText", &P::remainTimeText);
    f("remainGoldText", &P::remainGoldText);
    f("levelText", &P::levelText);
    f("comboBar", &P::comboBar);
    f("fillImageGold", &P::fillImageGold);
    f("settingsButton", &P::settingsButton);
    f("starImages", &P::starImages);
    f("starLitColor", &P::starLitColor);
    f("starOutColor", &P::starOutColor);
}

}  // namespace Brimvale
