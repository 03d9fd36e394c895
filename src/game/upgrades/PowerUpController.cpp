#include "src/game/upgrades/PowerUpController.h"

#include <algorithm>

#include "engine/assets/ValidationContext.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/SaveLoadManager.h"

namespace Brimvale {

void PowerUpController::InitController(bool resetSave) {
    if (resetSave) DeleteSave();
    boardOpen_ = true;
    effectsApplied_ = false;
}

float PowerUpController::GetCreateCost() const {
    return powerUpCreateCosts[std::min(createButtonIndex_, powerUpCreateCosts.size() - 1)];
}

// The empty board has no pieces to offer, so no offer is made and no gold is taken.
void PowerUpController::CreatePowerUps() {}

void PowerUpController::ApplyEffect() {
    boardOpen_ = false;
    effectsApplied_ = true;
}

void PowerUpController::SavePowerUps() {}

void PowerUpController::DeleteSave() { engine::PlayerPrefs::DeleteKey(SaveKeys::PlacedPowerUps); }

void PowerUpController::ShufflePowerUps() {}

void PowerUpController::Validate(engine::ValidationContext& context) const {
    if (powerUpCreateCosts.empty())
        context.Error("/powerUpCreateCosts", "the board needs the price of at least its first offer");
}

}  // namespace Brimvale
