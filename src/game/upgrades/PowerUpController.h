#pragma once
// PowerUpController: the level's upgrade board. This first version keeps the board empty:
// it offers nothing, applies nothing and spends nothing, but it owns the board's save key,
// the prices of the offers a run can create and the phase calls the level lifecycle and the
// upgrade panel make, so the board can grow in behind them.

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

namespace Brimvale {

class PowerUpController : public engine::Component {
public:
    // Price of the first, second, ... offer created in a run; the last price holds for
    // every later one. A level that names no prices asks 100 for each.
    std::vector<float> powerUpCreateCosts{100.0f};

    // Builds the board from the saved placement (resetSave: start from an empty board).
    void InitController(bool resetSave);
    // The price of the next offer this run would create.
    float GetCreateCost() const;
    // Replaces the offered pieces with a new offer, paid at GetCreateCost().
    void CreatePowerUps();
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

    static void Describe(engine::Fields<PowerUpController>& f) {
        f("powerUpCreateCosts", &PowerUpController::powerUpCreateCosts);
    }
    void Validate(engine::ValidationContext& context) const;

private:
    // Offers created in this run (none while the board offers no pieces); it picks the
    // price of the next one.
    std::size_t createButtonIndex_ = 0;
    float moneySpentOnPowerUps_ = 0.0f;
    bool boardOpen_ = false;
    bool effectsApplied_ = false;
};

}  // namespace Brimvale
