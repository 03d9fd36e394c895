/*
 * Words a level's bonus goal, shows how far the player has come and decides whether it is met. All
 * three methods switch on the type and read amount in that type's own sense; a goal of type None
 * gives empty texts and is never met.
 */
#include "src/game/level/BonusGoal.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/math/NumberFormat.h"

namespace Brimvale {

std::string BonusGoal::Text() const {
    switch (type) {
        case BonusGoalType::ServeGuests:
            return engine::Format("Serve {0:f0} guests", amount);
        case BonusGoalType::LoseNoGuest:
            return "Lose no guest";
        case BonusGoalType::ReachCombo:
            return engine::Format("Reach combo x{0}", amount);
        case BonusGoalType::None:
            break;
    }
    return {};
}

std::string BonusGoal::Progress(const LevelTally& tally) const {
    switch (type) {
        case BonusGoalType::ServeGuests:
            return engine::Format("{0}/{1:f0}", tally.guestsServed, amount);
        case BonusGoalType::LoseNoGuest:
            return engine::Format("{0} lost", tally.guestsLost);
        case BonusGoalType::ReachCombo:
            return engine::Format("x{0}", tally.bestCombo);
        case BonusGoalType::None:
            break;
    }
    return {};
}

bool BonusGoal::IsMet(const LevelTally& tally) const {
    switch (type) {
        case BonusGoalType::ServeGuests:
            // The target is rounded to a whole guest count to go with the whole number in the
            // text: an amount of 12.4 is met by 12 guests.
            return static_cast<float>(tally.guestsServed) >= std::round(amount);
        case BonusGoalType::LoseNoGuest:
            // Ignores amount, and is already true for a tally with no losses yet, so the answer is
            // final only when the level is over.
            return tally.guestsLost == 0;
        case BonusGoalType::ReachCombo:
            // A multiplier is met by the step that pays it, not by one a rounding away.
            return tally.bestCombo + 1e-4f >= amount;
        case BonusGoalType::None:
            break;
    }
    return false;
}

void BonusGoal::Describe(engine::Fields<BonusGoal>& f) {
    f("type", &BonusGoal::type);
    f("amount", &BonusGoal::amount, engine::Range::From(0, kMaxAmount));
}

}  // namespace Brimvale
