#pragma once
// IconSet: the icons a game draws into the icon atlas, handed to the window at start-up
// (SdlOptions::icons): each one's name, nine-slice margin and the function that paints it
// into its cell, in atlas order, and the icons inline text sprites ("<sprite=N>") stand
// for. The atlas adds the two its own passes need, "white" (plain colour) and "puff"
// (particles), after the set's unless the set draws them itself. Names are views, so a set
// is made of text that lives as long as the process (literals). Needs Raster.

#include <string_view>
#include <vector>

#include "engine/render/Raster.h"

namespace engine {

struct IconDrawing {
    std::string_view name;
    // Unscaled margin, in icon pixels, that a stretched image keeps at its corners
    // (nine-slice); 0 stretches the whole icon.
    float border = 0.0f;
    void (*paint)(Raster& raster, const RasterCell& cell) = nullptr;

    friend bool operator==(const IconDrawing&, const IconDrawing&) = default;
};

struct IconSet {
    std::vector<IconDrawing> icons;
    // "<sprite=N>" shows the icon named sprites[N].
    std::vector<std::string_view> sprites;

    friend bool operator==(const IconSet&, const IconSet&) = default;
};

}  // namespace engine
