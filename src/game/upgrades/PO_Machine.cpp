/*
 * Lets a board piece change one machine of the current level, and decides whether such a piece is
 * worth offering. ApplyEffect finds the machine and keeps it in _currentSelectedProductMachine,
 * where ApplyControllerEffect picks it up, so the lookup has to come first. Amounts come from the
 * inherited levelData, by the row of the piece's level. CanSpawn and ChangesPlay only read the
 * machine and the board.
 */
#include "src/game/upgrades/PO_Machine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"
#include "src/game/production/ProductMachine.h"
#include "src/game/production/ProductMachinesController.h"
#include "src/game/upgrades/LevelUpgradeIcons.h"
#include "src/game/upgrades/PowerUps.h"

namespace Brimvale {

void PO_Machine::ApplyEffect(PowerUps& powerUp) const {
    Level& level = *LevelManager::Require().currentLevel;
    // Stored even when nothing is found, so a machine left from an earlier level cannot be changed
    // by a later ApplyControllerEffect.
    _currentSelectedProductMachine = level.productMachinesController->GetMachineByType(machineType);
    const ProductMachine* machine = _currentSelectedProductMachine.Get();
    if (!machine) return;
    // No landing callback is passed: the flight is only for show, and the change below does not
    // wait for it.
    FlyEffect(powerUp, machine->transform().Position(), nullptr);
    ApplyControllerEffect(powerUp.currentLevel);
}

void PO_Machine::ApplyControllerEffect(int level) const {
    ProductMachine* machine = _currentSelectedProductMachine.Get();
    if (!machine) return;
    const float amount = levelData[RowOf(level)].effectAmount;
    ProductMachineOption& option = machine->currentOption();
    switch (powerUpType) {
        case MachinePowerUpType::Speed:
            option.ApplyUpgradeProduceTime(amount);
            break;
        case MachinePowerUpType::MoneyIncrease:
            option.ApplyUpgradePrice(amount);
            break;
        case MachinePowerUpType::SlotIncrease:
            // Slots are counted whole, so this case asks WholeAmount for the level instead of
            // passing on the fractional amount.
            option.ApplyUpgradeSlotCount(WholeAmount(level));
            break;
        case MachinePowerUpType::None:
            break;
    }
}

std::string PO_Machine::GetPowerUpName(int row) const {
    // Checked access: a row past the end throws std::out_of_range, and so does a negative one,
    // which the cast turns into a huge index.
    const float amount = levelData.at(static_cast<std::size_t>(row)).effectAmount;
    switch (powerUpType) {
        case MachinePowerUpType::None:
            return {};
        case MachinePowerUpType::Speed:
        case MachinePowerUpType::MoneyIncrease:
            return engine::Format("x{0}", amount);
        case MachinePowerUpType::SlotIncrease:
            return engine::Format("+{0}", amount);
    }
    throw std::out_of_range("machine power-up type " + std::to_string(static_cast<int>(powerUpType)));
}

void PO_Machine::SetPowerUpUI(PowerUps& powerUps) const {
    DressPiece(powerUps, GetPowerUpName(static_cast<int>(RowOf(powerUps.currentLevel))),
               LevelManager::Require().GetLevelUpgradeIcons().GetSpriteByPowerUp(powerUpType));
}

bool PO_Machine::CanSpawn(const std::vector<engine::Ref<PowerUps>>& placedPOs) const {
    // A piece for a machine the café does not have yet would be gold paid for nothing.
    const LevelManager* manager = LevelManager::Instance();
    const Level* level = manager ? manager->currentLevel.Get() : nullptr;
    const ProductMachine* machine =
        level ? level->productMachinesController->GetMachineByType(machineType) : nullptr;
    // The null test must stay first, because ChangesPlay takes the machine by reference.
    if (!machine || !ChangesPlay(*machine, placedPOs)) return false;
    // The spawn cap holds back slot pieces only; speed and price pieces pass once they change
    // play.
    return powerUpType != MachinePowerUpType::SlotIncrease || BelowSpawnCap(placedPOs);
}

bool PO_Machine::ChangesPlay(const ProductMachine& machine,
                             const std::vector<engine::Ref<PowerUps>>& placedPOs) const {
    const Brimvale::ProductMachineOptions& options = machine.Options();
    const bool base = options.priority == ProductMachinePriority::Base;
    switch (powerUpType) {
        case MachinePowerUpType::None:
            return false;
        case MachinePowerUpType::MoneyIncrease:
            return true;
        case MachinePowerUpType::Speed:
            return base || options.toppingsType == ToppingsType::Dipping;
        case MachinePowerUpType::SlotIncrease: {
            if (!base) return false;
            // The slots past the one every machine starts with, and what the board opens of them.
            const int locked =
                static_cast<int>(machine.slotsList.size()) - ProductMachineOption().totalUnlockedSlots;
            int opened = 0;
            // Takes the largest amount, not the sum, because the controller applies one piece per
            // definition: two +1 pieces still open one slot.
            for (const engine::Ref<PowerUps>& piece : placedPOs)
                if (piece && piece->currentPowerUpSO == this)
                    opened = std::max(opened, WholeAmount(piece->currentLevel));
            return opened < locked;
        }
    }
    return false;
}

void PO_Machine::Describe(engine::Fields<PO_Machine>& f) {
    PowerUpSO::Describe(f);
    f("machineType", &PO_Machine::machineType);
    f("powerUpType", &PO_Machine::powerUpType);
}

}  // namespace Brimvale
