#pragma once
// BonusGoal: the one optional goal a level may carry beside its gold target — serve a
// number of guests, lose no guest, or reach a combo multiplier — shown when play starts and
// in the HUD. Meeting it by the win is worth a star (LevelStars says how it combines with
// the clock's). Content: the level's levelOptions/bonusGoal, {"type": "ServeGuests",
// "amount": 12}; a level without one has type None.
//
// LevelTally is what a goal is judged on: what the guests of this attempt did so far.

#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/EnumName.h"
#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

enum class BonusGoalType : std::int32_t { None = 0, ServeGuests = 1, LoseNoGuest = 2, ReachCombo = 3 };

constexpr auto EnumNames(BonusGoalType) {
    using T = BonusGoalType;
    return std::array<engine::EnumName<T>, 4>{{{T::None, "None"},
                                               {T::ServeGuests, "ServeGuests"},
                                               {T::LoseNoGuest, "LoseNoGuest"},
                                               {T::ReachCombo, "ReachCombo"}}};
}

struct LevelTally {
    int guestsServed = 0;        // left with every order delivered
    int guestsLost = 0;          // left angry
    int criticsKeptWaiting = 0;  // critics served late or lost
    float bestCombo = 1.0f;      // the highest combo multiplier a payment reached
};

struct BonusGoal {
    static constexpr double kMaxAmount = 1000.0;

    BonusGoalType type = BonusGoalType::None;
    // Guests to serve, or the multiplier to reach; a goal of losing no guest has none.
    float amount = 0.0f;

    bool Any() const { return type != BonusGoalType::None; }
    // "Serve 12 guests", "Lose no guest", "Reach combo x2".
    std::string Text() const;
    // How far the attempt has come: "5/12", "0 lost", "x1.5" (the best combo so far).
    std::string Progress(const LevelTally& tally) const;
    // Met by what the attempt has done so far; losing no guest holds until one is lost.
    bool IsMet(const LevelTally& tally) const;

    static void Describe(engine::Fields<BonusGoal>& f);
};

}  // namespace Brimvale
