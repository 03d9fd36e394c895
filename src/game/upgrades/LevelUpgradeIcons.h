#pragma once
// LevelUpgradeIcons: the look of each power-up type on a board piece — the icon on the
// piece's effect type image and the tint of its outline. Sits beside the LevelManager,
// which hands it out to the definitions. A type with no entry gets no icon and a white
// outline.

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "src/game/upgrades/PowerUpType.h"

namespace Brimvale {

template <class Type>
struct UpgradeIcons {
    Type powerUpType{};
    std::string upgradeTypeIcon;  // atlas sprite
    engine::Color outlineColor{1.0f, 1.0f, 1.0f, 1.0f};

    static void Describe(engine::Fields<UpgradeIcons>& f) {
        f("powerUpType", &UpgradeIcons::powerUpType);
        f("upgradeTypeIcon", &UpgradeIcons::upgradeTypeIcon);
        f("outlineColor", &UpgradeIcons::outlineColor);
    }
};
using UpgradeIconsMachine = UpgradeIcons<MachinePowerUpType>;
using UpgradeIconsWaiter = UpgradeIcons<WaiterPowerUpType>;

class LevelUpgradeIcons : public engine::Component {
public:
    std::vector<UpgradeIconsMachine> upgradeIconsMachines;
    std::vector<UpgradeIconsWaiter> upgradeIconsWaiters;

    // (sprite, outline colour) of the first entry of the type.
    std::pair<std::string, engine::Color> GetSpriteByPowerUp(MachinePowerUpType type) const;
    std::pair<std::string, engine::Color> GetSpriteByPowerUp(WaiterPowerUpType type) const;

    static void Describe(engine::Fields<LevelUpgradeIcons>& f);
};

}  // namespace Brimvale
