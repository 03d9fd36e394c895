#include "src/ui/LevelFailedLocal.h"

#include "src/core/SaveLoadManager.h"
#include "src/game/flow/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

// The save's gold as every purchase reads it: a save without gold counts as 100.
float Balance() {
    return SaveLoadManager::GetMoney(100.0f);
}

}  // namespace

void LevelFailedLocal::OnEnable() {
    LevelManager& manager = LevelManager::Require();
    clicks_.emplace_back(restartLevelButton->onClick.Add(&manager, &LevelManager::RestartLevel));
    engine::Button& extra = *extraCustomerButton;
    clicks_.emplace_back(extra.onClick.Add(this, &LevelFailedLocal::AddExtraCustomer));
    extra.gameObject().SetActive((*manager.currentLevel).customerController->TotalExtraCustomer() <= 0);
    extraCustomerText->SetColor(Balance() >= kExtraTimePrice ? extraCustomerEnoughColor
                                                             : extraCustomerNotEnoughColor);
}

void LevelFailedLocal::OnDisable() {
    // Only what the panel added: the buttons' click feedback stays with them.
    clicks_.clear();
}

void LevelFailedLocal::AddExtraCustomer() {
    if (Balance() < kExtraTimePrice) return;
    SaveLoadManager::IncreaseMoney(-kExtraTimePrice);
    LevelManager::Require().AddExtraTimeState();
}

void LevelFailedLocal::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the level-failed panel",
                    {{"/restartLevelButton", !restartLevelButton.IsEmpty()},
                     {"/extraCustomerButton", !extraCustomerButton.IsEmpty()},
                     {"/extraCustomerText", !extraCustomerText.IsEmpty()}});
}

}  // namespace Brimvale
