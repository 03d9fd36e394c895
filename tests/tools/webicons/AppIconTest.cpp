// The web page's committed icons are what the café's art draws now: a change to the cup or
// the tile shows here until `brimvale-web-icons` writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "tools/webicons/AppIcon.h"

namespace Brimvale {
namespace {

TEST(AppIcon, TheCommittedIconsAreWhatTheArtDraws) {
    for (const auto& icon : AppIcon::kWebIcons) {
        std::string error;
        const auto committed =
            engine::ReadPng(std::string(BRIMVALE_SOURCE_DIR) + "/app/web/" + icon.file, error);
        ASSERT_TRUE(committed.has_value()) << error;
        const engine::FramePixels drawn = AppIcon::Picture(icon.size, icon.maskable);
        ASSERT_EQ(committed->width, drawn.width) << icon.file;
        ASSERT_EQ(committed->height, drawn.height) << icon.file;
        int worst = 0;
        for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
            // Colour counts only where the pixel shows.
            const bool clear = drawn.rgba[i + 3] == 0 && committed->rgba[i + 3] == 0;
            for (std::size_t k = clear ? 3 : 0; k < 4; ++k)
                worst =
                    std::max(worst, std::abs(static_cast<int>(committed->rgba[i + k]) - drawn.rgba[i + k]));
        }
        EXPECT_LE(worst, 2) << icon.file << " differs from the art: run brimvale-web-icons";
    }
}

}  // namespace
}  // namespace Brimvale
