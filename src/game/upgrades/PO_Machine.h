#pragma once
// PO_Machine: a power-up for one machine of the level — faster production (Speed), higher
// prices (MoneyIncrease) or more slots (SlotIncrease). Applying it finds the level's
// machine of machineType, sends the effect object flying there and changes the machine's
// live option at once; a level without that machine is left alone, and its board never
// offers the piece.
//
// A piece is offered only where it changes play: speed where the machine takes time (a base
// machine's production, a sauce's dip; a normal topping goes on at once), prices anywhere,
// slots on a base machine while it still shows locked slots that the board's pieces of this
// kind do not open.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Ref.h"
#include "src/core/ProductMachineType.h"
#include "src/game/orders/ProductMachineOptions.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/PowerUpType.h"

namespace Brimvale {

class ProductMachine;

class PO_Machine : public PowerUpSO {
public:
    ProductMachineType machineType = ProductMachineType::None;
    MachinePowerUpType powerUpType = MachinePowerUpType::None;
    // The machine the last ApplyEffect found: run-time bookkeeping, not authored, and the
    // only thing about a definition that play changes.
    mutable engine::Ref<ProductMachine> _currentSelectedProductMachine;

    void ApplyEffect(PowerUps& powerUp) const override;
    void SetPowerUpUI(PowerUps& powerUps) const override;
    bool CanSpawn(const std::vector<engine::Ref<PowerUps>>& placedPOs) const override;
    // Whether a piece would change play on this machine, beside the pieces on the board.
    bool ChangesPlay(const ProductMachine& machine,
                     const std::vector<engine::Ref<PowerUps>>& placedPOs) const;

    // Changes the selected machine's live option with the amount of the level's row.
    void ApplyControllerEffect(int level) const;
    // "x1.5", "+1", or empty for None; row counted from 0. Throws std::out_of_range for a
    // type outside the enumeration.
    std::string GetPowerUpName(int row) const;

    static void Describe(engine::Fields<PO_Machine>& f);

protected:
    bool EffectIsCount() const override { return powerUpType == MachinePowerUpType::SlotIncrease; }
};

}  // namespace Brimvale
