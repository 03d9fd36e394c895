/*
 * Lets a board piece change the walking speed or the number of the level's waiters. Unlike the
 * machine power-up, ApplyEffect hands the change to the flight as a callback, so
 * ApplyControllerEffect runs later and must look up the level and its waiters again. Amounts come
 * from the inherited levelData, by the row of the piece's level.
 */
#include "src/game/upgrades/PO_Waiter.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/upgrades/LevelUpgradeIcons.h"
#include "src/game/upgrades/PowerUps.h"
#include "src/game/waiters/WaiterController.h"

namespace Brimvale {

void PO_Waiter::ApplyEffect(PowerUps& powerUp) const {
    const Level& level = *LevelManager::Require().currentLevel;
    engine::Ref<PowerUps> piece = &powerUp;
    // Copied now because the callback may no longer find the piece: one that took off at level 2
    // and is gone on landing still applies level 2.
    const int levelAtStart = powerUp.currentLevel;
    FlyEffect(powerUp, level.waiterController->transform().Position(), [this, piece, levelAtStart] {
        // The piece's level when the flight lands; a piece gone with its board keeps the
        // level it flew with.
        const PowerUps* now = piece.Get();
        ApplyControllerEffect(now ? now->currentLevel : levelAtStart);
    });
}

void PO_Waiter::ApplyControllerEffect(int level) const {
    // Uses Instance, not Require, since at landing time the absence of a manager is a normal case
    // and ends in the quiet return below.
    LevelManager* manager = LevelManager::Instance();
    Level* current = manager ? manager->currentLevel.Get() : nullptr;
    WaiterController* waiters = current ? current->waiterController.Get() : nullptr;
    if (!waiters) return;  // the level ended while the effect was on its way
    WaiterOptions& options = waiters->waiterOptions;
    switch (waiterPowerUpType) {
        case WaiterPowerUpType::WalkSpeed:
            options.IncreaseWaiterMoveSpeed(levelData[RowOf(level)].effectAmount);
            break;
        case WaiterPowerUpType::ExtraWaiter:
            options.IncreaseTotalWaiterCount(WholeAmount(level));
            break;
        case WaiterPowerUpType::None:
            break;
    }
}

std::string PO_Waiter::GetPowerUpName(int row) const {
    // A row outside the data throws std::out_of_range, also a negative one, which the cast makes
    // huge.
    const float amount = levelData.at(static_cast<std::size_t>(row)).effectAmount;
    switch (waiterPowerUpType) {
        case WaiterPowerUpType::None:
            return {};
        case WaiterPowerUpType::WalkSpeed:
            return engine::Format("x{0}", amount);
        case WaiterPowerUpType::ExtraWaiter:
            return engine::Format("+{0}", amount);
    }
    throw std::out_of_range("waiter power-up type " + std::to_string(static_cast<int>(waiterPowerUpType)));
}

void PO_Waiter::SetPowerUpUI(PowerUps& powerUps) const {
    DressPiece(powerUps, GetPowerUpName(static_cast<int>(RowOf(powerUps.currentLevel))),
               LevelManager::Require().GetLevelUpgradeIcons().GetSpriteByPowerUp(waiterPowerUpType));
}

bool PO_Waiter::CanSpawn(const std::vector<engine::Ref<PowerUps>>& placedPOs) const {
    // Only extra waiters are held to the spawn cap; a walking speed piece may be offered whatever
    // the board holds.
    return waiterPowerUpType != WaiterPowerUpType::ExtraWaiter || BelowSpawnCap(placedPOs);
}

void PO_Waiter::Describe(engine::Fields<PO_Waiter>& f) {
    PowerUpSO::Describe(f);
    f("waiterPowerUpType", &PO_Waiter::waiterPowerUpType);
}

}  // namespace Brimvale
