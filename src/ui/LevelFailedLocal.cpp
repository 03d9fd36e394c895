/*
 * Drives the panel of a failed level. OnEnable wires the buttons, writes the attempt's result once
 * and subscribes ShowBalance to the manager's gold event, so the balance and the price colour stay
 * current. A press on the extra-time button goes through AddExtraCustomer, which reads the balance
 * again, takes the price and hands over to the LevelManager.
 */
#include "src/ui/LevelFailedLocal.h"

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"
#include "src/core/SaveLoadManager.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/ui/UiValidation.h"

namespace Brimvale {
namespace {

// The save's gold as every purchase reads it: a save without gold counts as 100.
float Balance() {
    // The fallback equals kExtraTimePrice, so a save without gold still passes the 100 >= 100
    // test.
    return SaveLoadManager::GetMoney(100.0f);
}

}  // namespace

void LevelFailedLocal::OnEnable() {
    LevelManager& manager = LevelManager::Require();
    Listen(restartLevelButton->onClick.Add(&manager, &LevelManager::RestartLevel));
    engine::Button& extra = *extraCustomerButton;
    Listen(extra.onClick.Add(this, &LevelFailedLocal::AddExtraCustomer));
    const Level& level = *manager.currentLevel;
    // Decided once per showing; a total above zero hides the offer.
    extra.gameObject().SetActive(level.customerController->TotalExtraCustomer() <= 0);
    earnedText->SetText(engine::Format(kEarnedFormat, level.EarnedGold(), level.levelOptions.goldTarget));
    // The panel shows as the level fails, just before the attempt's earnings are credited.
    _goldChanged = manager.OnGoldEarned.Add(this, &LevelFailedLocal::ShowBalance);
    // The event reports later changes, so the first balance has to be written by hand.
    ShowBalance();
}

void LevelFailedLocal::ShowBalance() {
    const float balance = Balance();
    // Uses the same limit as AddExtraCustomer: exactly 100 shows the enough colour and can be
    // spent.
    extraCustomerText->SetColor(balance >= kExtraTimePrice ? extraCustomerEnoughColor
                                                           : extraCustomerNotEnoughColor);
    balanceText->SetText(engine::Format(kBalanceFormat, balance));
}

void LevelFailedLocal::OnDisable() {
    ShownPanel::OnDisable();
    // This connection is held in its own member, apart from those passed to Listen, and is dropped
    // here so that a hidden panel stops following the gold.
    _goldChanged.Disconnect();
}

void LevelFailedLocal::AddExtraCustomer() {
    // Checked at the press itself, since the button stays clickable when the gold is short; the
    // price is taken before the extra time starts.
    if (Balance() < kExtraTimePrice) return;
    SaveLoadManager::IncreaseMoney(-kExtraTimePrice);
    LevelManager::Require().AddExtraTimeState();
}

void LevelFailedLocal::Validate(engine::ValidationContext& context) const {
    RequireElements(context, "the level-failed panel",
                    {{"/restartLevelButton", !restartLevelButton.IsEmpty()},
                     {"/extraCustomerButton", !extraCustomerButton.IsEmpty()},
                     {"/extraCustomerText", !extraCustomerText.IsEmpty()},
                     {"/earnedText", !earnedText.IsEmpty()},
                     {"/balanceText", !balanceText.IsEmpty()}});
}

void LevelFailedLocal::Describe(engine::Fields<LevelFailedLocal>& f) {
    using P = LevelFailedLocal;
    f("restartLevelButton", &P::restartLevelButton);
    f("extraCustomerButton", &P::extraCustomerButton);
    f("extraCustomerText", &P::extraCustomerText);
    f("earnedText", &P::earnedText);
    f("balanceText", &P::balanceText);
    f("extraCustomerEnoughColor", &P::extraCustomerEnoughColor);
    f("extraCustomerNotEnoughColor", &P::extraCustomerNotEnoughColor);
}

}  // namespace Brimvale
