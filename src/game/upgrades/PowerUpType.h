#pragma once
// The kinds of effect a board piece has: on a machine of the level, or on the waiters.
// Saved and authored as these integers (names are accepted in content too).

#include <array>
#include <cstdint>

#include "engine/assets/EnumName.h"

namespace Brimvale {

enum class MachinePowerUpType : std::int32_t { None = 0, Speed = 1, MoneyIncrease = 2, SlotIncrease = 3 };

enum class WaiterPowerUpType : std::int32_t { None = 0, WalkSpeed = 1, ExtraWaiter = 2 };

constexpr auto EnumNames(MachinePowerUpType) {
    using T = MachinePowerUpType;
    return std::array<engine::EnumName<T>, 4>{{{T::None, "None"},
                                               {T::Speed, "Speed"},
                                               {T::MoneyIncrease, "MoneyIncrease"},
                                               {T::SlotIncrease, "SlotIncrease"}}};
}

constexpr auto EnumNames(WaiterPowerUpType) {
    using T = WaiterPowerUpType;
    return std::array<engine::EnumName<T>, 3>{
        {{T::None, "None"}, {T::WalkSpeed, "WalkSpeed"}, {T::ExtraWaiter, "ExtraWaiter"}}};
}

}  // namespace Brimvale
