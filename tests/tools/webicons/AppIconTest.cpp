// The web page's committed icons are what the café's art draws now: a change to the cup or
// the tile shows here until `brimvale-web-icons` writes them again.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/webicons/AppIcon.h"

namespace Brimvale {
namespace {

TEST(AppIcon, TheCommittedIconsAreWhatTheArtDraws) {
    const struct {
        const char* file;
        int size;
        bool maskable;
    } icons[] = {
        {"icon-192.png", 192, false}, {"icon-512.png", 512, false}, {"icon-maskable-512.png", 512, true}};
    for (const auto& icon : icons) {
        const std::string path = std::string(BRIMVALE_SOURCE_DIR) + "/app/web/" + icon.file;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        const engine::Raster drawn = AppIcon::Draw(icon.size, icon.maskable);
        ASSERT_EQ(rgba->w, icon.size) << icon.file;
        ASSERT_EQ(rgba->h, icon.size) << icon.file;
        int worst = 0;
        for (int y = 0; y < icon.size; ++y)
            for (int x = 0; x < icon.size; ++x) {
                const auto* p = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + x * 4;
                const engine::Color c = drawn.At(x, y);
                // Colour counts only where the pixel shows.
                const int channels = p[3] == 0 && c[3] == 0.0f ? 1 : 4;
                for (int k = 0; k < channels; ++k) {
                    const int channel = (k + 3) % 4;  // alpha first
                    worst = std::max(worst, std::abs(static_cast<int>(p[channel]) -
                                                     static_cast<int>(c[channel] * 255.0f + 0.5f)));
                }
            }
        SDL_FreeSurface(rgba);
        EXPECT_LE(worst, 2) << icon.file << " differs from the art: run brimvale-web-icons";
    }
}

}  // namespace
}  // namespace Brimvale
