#pragma once
// PowerUpSO: one kind of upgrade piece of the board — its id (the key the board save and
// the scripted offers use), its table of prices and effect amounts per piece level, and a
// picture of the upgraded object per level stage. The level of a piece lives on the piece,
// never here: definitions are shared data and read-only at run time.
//
// A definition answers the board's four questions: how a piece of it looks
// (SetPowerUpUI), whether one more may be offered (CanSpawn), what a piece of a level costs
// (the table, read by the piece), and what it does to the level when play begins
// (ApplyEffect, for the highest placed piece of the definition). PO_Machine and PO_Waiter
// are the two kinds; each adds ApplyControllerEffect(level) and GetPowerUpName(row). It also
// tells the player, in one line, what a piece of a level does (WhatItDoes).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Brimvale {

class PowerUps;

// One row of a level table: row 0 is level 1.
struct PowerUpInfo {
    float cost = 0.0f;          // gold price of an offered piece of this level
    float effectAmount = 0.0f;  // a factor for speed and money, a count for slots and waiters

    static void Describe(engine::Fields<PowerUpInfo>& f);
};

class PowerUpSO : public engine::DataAsset {
public:
    int id = 0;
    std::vector<PowerUpInfo> levelData;
    std::vector<std::string> icon;  // atlas sprite of the upgraded object per level stage
    // One line of what the piece does, "{0}" standing for its effect at the piece's level: the
    // percentage a factor adds ("Coffee machine brews {0} % faster") or a count. A count's line
    // may give the form for one and the form for more: "{0} more waiter|{0} more waiters".
    std::string whatItDoes;

    // The operations, in this order for every definition.
    virtual void ApplyEffect(PowerUps& powerUp) const;
    // The base writes the level number; the kinds dress the whole piece.
    virtual void SetPowerUpUI(PowerUps& powerUps) const;
    virtual bool CanSpawn(const std::vector<engine::Ref<PowerUps>>& placedPOs) const;

    // The row a level reads for effects and labels: min(level, rows) - 1, so a piece merged
    // past the table keeps the last row.
    std::size_t RowOf(int level) const;
    // The table's price of a piece of this level (row level - 1; a level past the table is an
    // error, as the board's prices need their rows).
    float CostOf(int level) const;
    // whatItDoes for a piece of this level: "Coffee machine brews 20 % faster".
    std::string WhatItDoes(int level) const;

    template <class Self>
    static void Describe(engine::Fields<Self>& f) {
        f("id", &Self::id);
        f("levelData", &Self::levelData);
        f("icon", &Self::icon);
        f("whatItDoes", &Self::whatItDoes);
    }
    void Validate(engine::ValidationContext& context) const override;

protected:
    // Whether the effect amount is a count (slots, waiters) rather than a factor.
    virtual bool EffectIsCount() const { return false; }
    // The look both kinds share: level number, effect label, the object's picture for the
    // running stage, and the type's icon and outline colour.
    void DressPiece(PowerUps& powerUps, const std::string& label,
                    const std::pair<std::string, engine::Color>& typeLook) const;
    // Slot and waiter pieces stop being offered once this definition stands on the board at
    // level 3 or more: they add whole units, and the café has room for only so many.
    bool BelowSpawnCap(const std::vector<engine::Ref<PowerUps>>& placedPOs) const;
    // Sends the board's effect object from the piece to target in 1 s; arrival runs onArrival
    // (if any) and then removes the object.
    void FlyEffect(const PowerUps& powerUp, engine::Vector3 target, std::function<void()> onArrival) const;
    // The amount of a level's row, rounded to whole units with ties to even (for counts).
    int WholeAmount(int level) const;
};

}  // namespace Brimvale
