#pragma once
// PO_Waiter: a power-up for the level's waiters — faster walking (WalkSpeed) or more
// waiters (ExtraWaiter). Applying it sends the effect object to the waiter controller and
// changes the waiter options when it lands, 1 s later: still before play creates the
// waiters, which happens when the 1.05 s camera flight ends.

#include "engine/assets/FieldsFwd.h"
#include "src/game/upgrades/PowerUpSO.h"
#include "src/game/upgrades/PowerUpType.h"

namespace Brimvale {

class PO_Waiter : public PowerUpSO {
public:
    WaiterPowerUpType waiterPowerUpType = WaiterPowerUpType::None;

    void ApplyEffect(PowerUps& powerUp) const override;
    void SetPowerUpUI(PowerUps& powerUps) const override;
    bool CanSpawn(const std::vector<engine::Ref<PowerUps>>& placedPOs) const override;

    void ApplyControllerEffect(int level) const;
    std::string GetPowerUpName(int row) const;

    static void Describe(engine::Fields<PO_Waiter>& f);

protected:
    bool EffectIsCount() const override { return waiterPowerUpType == WaiterPowerUpType::ExtraWaiter; }
};

}  // namespace Brimvale
