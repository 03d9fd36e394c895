#pragma once
// DecorationSO: one piece the player can buy for the café — a plant, a lamp, a picture — with
// its price, the stage whose room it stands in, and the small lasting effect it has on every
// level once bought (guests wait a little longer, tips grow a little). The piece itself is
// drawn by an object of its room (RoomDecorations), shown once it is bought. Data, shared and
// read-only at run time.

#include <array>
#include <cstdint>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/EnumName.h"
#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

// What a decoration changes, and the unit of its amount.
enum class DecorationEffect : std::int32_t {
    Patience = 0,     // guests wait longer: a share (0.05 = 5 % longer)
    Tips = 1,         // tips are larger: a share
    Prices = 2,       // every dish sells for more: a share
    ComboTime = 3,    // a combo lasts longer: seconds
    WaiterSpeed = 4,  // waiters walk faster: a share
    ExtraTime = 5,    // every level's clock starts with more: seconds
};

constexpr auto EnumNames(DecorationEffect) {
    using T = DecorationEffect;
    return std::array<engine::EnumName<T>, 6>{{{T::Patience, "Patience"},
                                               {T::Tips, "Tips"},
                                               {T::Prices, "Prices"},
                                               {T::ComboTime, "ComboTime"},
                                               {T::WaiterSpeed, "WaiterSpeed"},
                                               {T::ExtraTime, "ExtraTime"}}};
}

class DecorationSO : public engine::DataAsset {
public:
    // Beyond these an amount is no small touch of a room.
    static constexpr double kMaxShare = 1.0;
    static constexpr double kMaxSeconds = 60.0;

    std::string title;  // "Potted fern"
    // One line of the effect, "{0}" for the amount: a percentage for a share ("Guests wait {0} %
    // longer"), whole seconds otherwise ("Every level starts with {0} s more").
    std::string whatItDoes;
    std::string icon;  // atlas sprite for the shop's list
    int stageIndex = 0;
    float price = 0.0f;
    DecorationEffect effect = DecorationEffect::Patience;
    float amount = 0.0f;

    // whatItDoes with the amount: "Guests wait 5 % longer".
    std::string WhatItDoes() const;
    // Whether the amount is a share (shown as a percentage) rather than seconds.
    bool IsShare() const;

    static void Describe(engine::Fields<DecorationSO>& f);
    void Validate(engine::ValidationContext& context) const override;
};

}  // namespace Brimvale
