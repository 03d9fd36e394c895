#pragma once
// AppIcon: the café's icon on a phone's home screen, drawn from the game's own art: the
// coffee cup of the orders (IconArt's "coffee" drawing, the same paint function) on a
// warm amber tile. The plain icon is a rounded tile on a clear ground; the maskable one
// fills its square and keeps the cup inside the middle 80 %, the circle every launcher's
// mask leaves whole. The web page's icons are these pictures (tools/webicons writes them
// into app/web). Needs IconArt and Raster.

#include <array>

#include "engine/render/FramePixels.h"
#include "engine/render/Raster.h"

namespace Brimvale {

class AppIcon {
public:
    struct WebIcon {
        const char* file;
        int size;
        bool maskable;
    };
    // The page's icons, as its manifest lists them.
    static constexpr std::array<WebIcon, 3> kWebIcons{
        {{"icon-192.png", 192, false}, {"icon-512.png", 512, false}, {"icon-maskable-512.png", 512, true}}};

    static engine::Raster Draw(int size, bool maskable);
    // The same with straight alpha, as a PNG file holds it.
    static engine::FramePixels Picture(int size, bool maskable);
};

}  // namespace Brimvale
