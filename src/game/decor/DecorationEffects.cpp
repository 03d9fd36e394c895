/*
 * Adds up the bought decorations' amounts by effect and writes the sums into a level's settings.
 * Owned feeds the save's decorations to Of, and ApplyTo then changes the level in place. Nothing
 * records that a level was already treated, so ApplyTo must run once per level: a second call
 * would add the bonuses again.
 */
#include "src/game/decor/DecorationEffects.h"

#include "src/game/customers/CustomerController.h"
#include "src/game/decor/CafeDecorations.h"
#include "src/game/decor/DecorationSO.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelComboMechanic.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/waiters/WaiterController.h"

namespace Brimvale {

// Shares are added, not multiplied: tips of 0.05 and 0.10 give 0.15. An empty list leaves every
// sum at 0.
DecorationEffects DecorationEffects::Of(const std::vector<const DecorationSO*>& decorations) {
    DecorationEffects sum;
    for (const DecorationSO* decoration : decorations) {
        if (!decoration) continue;
        const float amount = decoration->amount;
        switch (decoration->effect) {
            case DecorationEffect::Patience:
                sum.patienceShare += amount;
                break;
            case DecorationEffect::Tips:
                sum.tipShare += amount;
                break;
            case DecorationEffect::Prices:
                sum.priceShare += amount;
                break;
            case DecorationEffect::ComboTime:
                sum.comboSeconds += amount;
                break;
            case DecorationEffect::WaiterSpeed:
                sum.waiterSpeedShare += amount;
                break;
            case DecorationEffect::ExtraTime:
                sum.extraSeconds += amount;
                break;
        }
    }
    return sum;
}

DecorationEffects DecorationEffects::Owned() {
    return Of(CafeDecorations::Owned());
}

void DecorationEffects::ApplyTo(Level& level) const {
    if (CustomerController* guests = level.customerController.Get()) {
        CustomerWaitTimeOptions& options = guests->customerWaitTimeOptions;
        // A share becomes a factor on the current value: 40 with a patienceShare of 0.1 becomes
        // 44.
        options.waitTimeTotal *= 1.0f + patienceShare;
        for (float& tip : options.tipAmounts) tip *= 1.0f + tipShare;
    }
    // Without a price bonus the search through the level's objects is skipped. Machines without
    // options are passed over before currentOption() is asked for.
    if (priceShare > 0.0f)
        for (ProductMachine* machine : level.gameObject().GetComponentsInChildren<ProductMachine>(true))
            if (machine->ProductMachineOptions) machine->currentOption().ApplyUpgradePrice(1.0f + priceShare);
    level.GetLevelComboMechanic().comboTime += comboSeconds;
    if (WaiterController* waiters = level.waiterController.Get())
        waiters->waiterOptions.IncreaseWaiterMoveSpeed(1.0f + waiterSpeedShare);
    // Added to the time already on the clock, so the starting time must be set before this;
    // setting it later would wipe out the bonus.
    level._remainTime += extraSeconds;
}

}  // namespace Brimvale
