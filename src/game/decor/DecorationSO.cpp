/*
 * Words a decoration's effect for the player and checks its data. IsShare decides the unit of the
 * amount, and both the shown number and the upper limit follow from it.
 */
#include "src/game/decor/DecorationSO.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/math/NumberFormat.h"
#include "src/game/level/LevelOptions.h"

namespace Brimvale {

// Works by exclusion: a new effect counts as a share unless it is named here.
bool DecorationSO::IsShare() const {
    return effect != DecorationEffect::ComboTime && effect != DecorationEffect::ExtraTime;
}

std::string DecorationSO::WhatItDoes() const {
    // Rounds to a whole number in either unit: a share of 0.05 shows as 5, and 1.5 seconds as 2.
    const long shown = IsShare() ? std::lround(amount * 100.0f) : std::lround(amount);
    return engine::Format(whatItDoes, static_cast<int>(shown));
}

void DecorationSO::Validate(engine::ValidationContext& context) const {
    if (title.empty()) context.Error("/title", "a decoration needs its name");
    if (whatItDoes.find("{0}") == std::string::npos)
        context.Error("/whatItDoes", "the line of what it does needs {0} for its amount");
    if (!(amount > 0.0f)) context.Error("/amount", "a decoration's effect must be above 0");
    if (static_cast<double>(amount) > (IsShare() ? kMaxShare : kMaxSeconds))
        context.Error("/amount", "more than a decoration's small effect");
}

void DecorationSO::Describe(engine::Fields<DecorationSO>& f) {
    f("title", &DecorationSO::title);
    f("whatItDoes", &DecorationSO::whatItDoes);
    f("icon", &DecorationSO::icon);
    f("stageIndex", &DecorationSO::stageIndex, engine::Range::From(0, LevelOptions::kMaxCount));
    f("price", &DecorationSO::price, engine::Range::From(0, LevelOptions::kMaxGold));
    f("effect", &DecorationSO::effect);
    // This range has to suit both units, so it reaches kMaxSeconds; Validate holds shares to
    // kMaxShare. An amount of 1.5 is allowed for ComboTime but refused for Patience.
    f("amount", &DecorationSO::amount, engine::Range::From(0, kMaxSeconds));
}

}  // namespace Brimvale
