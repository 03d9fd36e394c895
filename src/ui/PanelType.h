#pragma once
// PanelType: the tag every front-end panel carries, by which a panel manager could show
// panels by kind. The café's level canvas switches its popups directly.

#include <cstdint>

namespace Brimvale {

enum class PanelType : std::int32_t {
    Main = 0,
    InGame = 1,
    Win = 2,
    Lose = 3,
    Settings = 4,
    Present = 5,
    LevelStart = 6,
    Shop = 7,
    Info = 8,
    NotEnoughCoins = 9,
};

}  // namespace Brimvale
