/*
 * Looks up a power-up type's icon and outline colour with one linear search shared by the machine
 * and waiter tables; the argument's type picks the overload and so the table.
 */
#include "src/game/upgrades/LevelUpgradeIcons.h"

#include "engine/assets/Fields.h"

namespace Brimvale {
namespace {

template <class Type>
std::pair<std::string, engine::Color> Find(const std::vector<UpgradeIcons<Type>>& table, Type type) {
    // The first match wins, so a second entry for the same type has no effect.
    for (const UpgradeIcons<Type>& entry : table)
        if (entry.powerUpType == type) return {entry.upgradeTypeIcon, entry.outlineColor};
    return {std::string(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f)};
}

}  // namespace

std::pair<std::string, engine::Color> LevelUpgradeIcons::GetSpriteByPowerUp(MachinePowerUpType type) const {
    return Find(upgradeIconsMachines, type);
}

std::pair<std::string, engine::Color> LevelUpgradeIcons::GetSpriteByPowerUp(WaiterPowerUpType type) const {
    return Find(upgradeIconsWaiters, type);
}

void LevelUpgradeIcons::Describe(engine::Fields<LevelUpgradeIcons>& f) {
    f("upgradeIconsMachines", &LevelUpgradeIcons::upgradeIconsMachines);
    f("upgradeIconsWaiters", &LevelUpgradeIcons::upgradeIconsWaiters);
}

}  // namespace Brimvale
