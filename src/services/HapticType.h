#pragma once
// HapticType: the vibration patterns the haptics service plays. Every touch of the café
// (buttons, machines, products, coins, board pieces) asks for Light; the stronger impacts
// and the two outcome patterns are there for moments that want more.

#include <cstdint>

namespace GameAssets::Scripts {

enum class HapticType : std::int32_t { Light = 0, Medium = 1, Heavy = 2, Success = 3, Failure = 4 };

}  // namespace GameAssets::Scripts
