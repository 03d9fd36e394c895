// brimvale-web-icons: writes the web page's icons, drawn from the café's art, as PNG files.
//   brimvale-web-icons [DIR]   (app/web of the source tree by default)
// The pictures are committed; a test checks they are still what AppIcon draws.
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/webicons/AppIcon.h"

namespace {

// The raster is premultiplied; PNG wants straight alpha.
bool WritePng(const engine::Raster& raster, const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels(raster.Pixels().size());
    for (int y = 0; y < raster.Height(); ++y)
        for (int x = 0; x < raster.Width(); ++x) {
            const engine::Color c = raster.At(x, y);
            const auto at = static_cast<std::size_t>(y * raster.Width() + x) * 4;
            std::uint8_t* p = &pixels[at];
            for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(c[k] * 255.0f + 0.5f);
        }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), raster.Width(), raster.Height(),
                                                              32, raster.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool written = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : BRIMVALE_WEB_DIR;
    const struct {
        const char* name;
        int size;
        bool maskable;
    } icons[] = {
        {"icon-192.png", 192, false}, {"icon-512.png", 512, false}, {"icon-maskable-512.png", 512, true}};
    for (const auto& icon : icons) {
        if (!WritePng(Brimvale::AppIcon::Draw(icon.size, icon.maskable), dir / icon.name)) {
            std::cerr << "brimvale-web-icons: cannot write " << (dir / icon.name).string() << ": "
                      << IMG_GetError() << '\n';
            return 1;
        }
        std::cout << (dir / icon.name).string() << '\n';
    }
    return 0;
}
