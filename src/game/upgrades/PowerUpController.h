#pragma once
// PowerUpController: the level's upgrade board. This first version keeps the board empty:
// it offers nothing, applies nothing and spends nothing, but it owns the board's save key
// and the phase calls the level lifecycle makes, so the board can grow in behind them.

#include "engine/core/Component.h"

namespace Brimvale {

class PowerUpController : public engine::Component {
public:
    // Builds the board from the saved placement (resetSave: start from an empty board).
    void InitController(bool resetSave);
    // Lets the strongest placed pieces change the level's machines and waiters.
    void ApplyEffect();
    // Stores the placement; called when a level is won.
    void SavePowerUps();
    void DeleteSave();
    void ShufflePowerUps();

    // Gold spent on offers and pieces in this attempt (refunded by a settings restart).
    float MoneySpentOnPowerUps() const { return moneySpentOnPowerUps_; }
    bool IsBoardOpen() const { return boardOpen_; }
    bool EffectsApplied() const { return effectsApplied_; }

private:
    float moneySpentOnPowerUps_ = 0.0f;
    bool boardOpen_ = false;
    bool effectsApplied_ = false;
};

}  // namespace Brimvale
