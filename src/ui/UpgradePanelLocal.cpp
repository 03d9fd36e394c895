/*
 * Draws the gold and the reroll price, and passes button presses on to the board, the level
 * manager and the decoration shop. Enabling connects the listeners and then draws both texts once;
 * after that the manager's events redraw them. No amount is cached: each redraw reads the balance
 * from the save and the cost from the current level's board. Disabling drops the connections, so
 * the next showing starts from an empty list.
 */
#include "src/ui/UpgradePanelLocal.h"

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"
#include "src/core/SaveLoadManager.h"
#include "src/core/TutorialEvents.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/PowerUpController.h"
#include "src/ui/LevelManagerLocalCanvas.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

// The save's gold as every purchase reads it: a save without gold counts as 100.
float Balance() {
    return SaveLoadManager::GetMoney(100.0f);
}

// Looked up at each call rather than kept, because the board belongs to the current level. The
// level and its controller must both be set; they are dereferenced without a test.
PowerUpController& Board() {
    return *(*LevelManager::Require().currentLevel).powerUpController;
}

}  // namespace

void UpgradePanelLocal::OnEnable() {
    LevelManager& manager = LevelManager::Require();
    // This press goes straight to the board, not through the panel; the texts here follow only
    // when one of the manager's events fires.
    _listeners.emplace_back(createButton->onClick.Add(&Board(), &PowerUpController::RerollPressed));
    _listeners.emplace_back(startButton->onClick.Add(this, &UpgradePanelLocal::StartButtonPressed));
    _listeners.emplace_back(decorateButton->onClick.Add(this, &UpgradePanelLocal::DecoratePressed));
    const TutorialEvents* tutorials = TutorialEvents::Instance();
    // Decided once per showing. Without a TutorialEvents instance there is no lesson to wait for,
    // so the button is shown.
    decorateButton->gameObject().SetActive(!tutorials ||
                                           !tutorials->CanTutorialActivate(TutorialType::FirstUpgrade));
    // Both texts hang on both events, since the price colour depends on the cost and on the gold.
    // With a cost of 120 and 110 gold it shows the colour for too little; 10 more gold makes 120
    // <= 120 and must recolour it.
    _listeners.emplace_back(
        manager.OnPowerUpStateChanged.Add(this, &UpgradePanelLocal::UpdateCreateButtonText));
    _listeners.emplace_back(
        manager.OnPowerUpStateChanged.Add(this, &UpgradePanelLocal::UpgradeRemainMoneyText));
    _listeners.emplace_back(manager.OnGoldEarned.Add(this, &UpgradePanelLocal::UpgradeRemainMoneyText));
    _listeners.emplace_back(manager.OnGoldEarned.Add(this, &UpgradePanelLocal::UpdateCreateButtonText));
    // The events report changes only, so without this first draw the labels would keep their old
    // text until one fired.
    UpdateCreateButtonText();
    UpgradeRemainMoneyText();
}

void UpgradePanelLocal::OnDisable() {
    _listeners.clear();
}

void UpgradePanelLocal::UpdateCreateButtonText() {
    const float cost = Board().GetCreateCost();
    // Gold equal to the cost is enough: 50 against 50 takes enoughMoneyColor.
    const engine::Color color = cost <= Balance() ? enoughMoneyColor : notEnoughMoneyColor;
    engine::Text& label = *rerollButtonText;
    engine::Text& price = *rerollMoneyButtonText;
    label.SetText("Reroll");
    price.SetText(engine::Format("{0}", cost));
    label.SetColor(color);
    price.SetColor(color);
}

void UpgradePanelLocal::UpgradeRemainMoneyText() {
    // The format leaves the decimals out of the display only; the price colour is chosen from the
    // unrounded balance.
    upgradeMoneyText->SetText(engine::Format("{0:f0}", Balance()));
}

void UpgradePanelLocal::StartButtonPressed() {
    LevelManager::Require().SkipUpgradeSelectedPhase();
}

void UpgradePanelLocal::DecoratePressed() {
    LevelManager& manager = LevelManager::Require();
    const int stage = manager.CurrentLevelStageIndex();
    const std::vector<StageInfo>& stages = manager.campaign.stages;
    // A stage past the end of the list gets the general name: with three stages, index 2 reads the
    // last one and 3 falls back. The cast turns a negative index into a huge one, which falls back
    // too.
    const std::string name = static_cast<std::size_t>(stage) < stages.size()
                                 ? stages[static_cast<std::size_t>(stage)].name
                                 : std::string("the café");
    (*manager.GetLevelManagerLocalCanvas().shopPanel).Show(stage, name);
}

// OnEnable and the redraws dereference these six without testing them, so an unwired one has to be
// reported here. The colours have defaults and need no check.
void UpgradePanelLocal::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the upgrade panel",
                    {{"/rerollButtonText", !rerollButtonText.IsEmpty()},
                     {"/rerollMoneyButtonText", !rerollMoneyButtonText.IsEmpty()},
                     {"/upgradeMoneyText", !upgradeMoneyText.IsEmpty()},
                     {"/createButton", !createButton.IsEmpty()},
                     {"/startButton", !startButton.IsEmpty()},
                     {"/decorateButton", !decorateButton.IsEmpty()}});
}

// The keys must stay equal to the pointers in Validate, so that an error at "/createButton" leads
// to the field "createButton".
void UpgradePanelLocal::Describe(engine::Fields<UpgradePanelLocal>& f) {
    using P = UpgradePanelLocal;
    f("rerollButtonText", &P::rerollButtonText);
    f("rerollMoneyButtonText", &P::rerollMoneyButtonText);
    f("upgradeMoneyText", &P::upgradeMoneyText);
    f("createButton", &P::createButton);
    f("startButton", &P::startButton);
    f("decorateButton", &P::decorateButton);
    f("enoughMoneyColor", &P::enoughMoneyColor);
    f("notEnoughMoneyColor", &P::notEnoughMoneyColor);
}

}  // namespace Brimvale
