#pragma once
// AppIcon: the café's icon on a phone's home screen, drawn from the game's own art: the
// coffee cup of the orders (IconArt's "coffee" drawing, the same paint function) on a
// warm amber tile. The plain icon is a rounded tile on a clear ground; the maskable one
// fills its square and keeps the cup inside the middle 80 %, the circle every launcher's
// mask leaves whole. The web page's icons are these pictures (tools/webicons writes them
// into app/web). Needs IconArt and Raster.

#include "engine/render/Raster.h"

namespace Brimvale {

class AppIcon {
public:
    static engine::Raster Draw(int size, bool maskable);
};

}  // namespace Brimvale
