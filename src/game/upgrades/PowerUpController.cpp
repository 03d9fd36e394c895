#include "src/game/upgrades/PowerUpController.h"

#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"

namespace Brimvale {

void PowerUpController::InitController(bool resetSave) {
    if (resetSave) DeleteSave();
    boardOpen_ = true;
    effectsApplied_ = false;
}

void PowerUpController::ApplyEffect() {
    boardOpen_ = false;
    effectsApplied_ = true;
}

void PowerUpController::SavePowerUps() {}

void PowerUpController::DeleteSave() { engine::PlayerPrefs::DeleteKey(SaveKeys::PlacedPowerUps); }

void PowerUpController::ShufflePowerUps() {}

}  // namespace Brimvale
