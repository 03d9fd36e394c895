#pragma once
// IconArt: how each icon of the atlas is drawn — coffee cup, pancake, the toppings and
// sauces, coin, hearts, lock, arrow, pointer hand, star, timer dial, panel, bubble — as
// anti-aliased shapes in a warm café palette. Shapes are given in a unit square (y up);
// the atlas decides where each one goes. Icons meant to be tinted by the game (arrow,
// hand, dial, panel, bubble, white, puff) are drawn white or near-white. Needs Raster.

#include <string_view>
#include <vector>

#include "engine/render/Raster.h"

namespace engine {

class IconArt {
public:
    struct Entry {
        std::string_view name;
        // Unscaled margin, in icon pixels, that a stretched image keeps at its corners
        // (nine-slice); 0 stretches the whole icon.
        float border = 0.0f;
        void (*paint)(Raster& raster, const RasterCell& cell) = nullptr;
    };

    // Every icon, in atlas order.
    static const std::vector<Entry>& All();
};

}  // namespace engine
