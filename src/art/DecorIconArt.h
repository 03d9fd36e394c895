#pragma once
// DecorIconArt: the icons of the café's decorations as the shop lists them (plant, window
// flowers, lamp, rug, clock, picture, menu board, bunting, fountain, birdcage, cake stand) and
// the rooms the level map's stage headers show, drawn like the rest of the café's icons
// (IconArt adds them to its set). Needs the engine's IconSet.

#include <vector>

#include "engine/render/IconSet.h"

namespace Brimvale {

class DecorIconArt {
public:
    static const std::vector<engine::IconDrawing>& Icons();
};

}  // namespace Brimvale
