// The picture at the end of the built-in player's first level, drawn in an offscreen window
// with fixed 1/60 s steps, matches the reference image kept in the repository to within 3
// per colour channel — so a change that moves, recolours or loses something on screen shows.
// Mesa's software renderer rounds a little differently on ARM64 (its 128-bit vector path):
// 3 is the worst channel seen there, against 2 on x86-64.
// After a change meant to alter the picture, regenerate the reference on purpose:
//   BRIMVALE_UPDATE_REFERENCE=1 build/debug/tests/brimvale_tests --gtest_filter='ScreenshotReference.*'
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/common/ExecutableRun.h"

namespace {

const std::filesystem::path kReference =
    std::filesystem::path(BRIMVALE_SOURCE_DIR) / "tests" / "app" / "reference" / "autoplay-level1.png";
constexpr int kTolerance = 3;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadRgba(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded) return {nullptr, &SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

TEST(ScreenshotReference, TheFirstLevelsLastFrameLooksAsItDid) {
    const auto dir = testing_support::FreshTempDir("reference");
    const auto shot = dir / "shot.png";
    // The offscreen driver draws the same pixels as a window, without a display.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto result = testing_support::RunBrimvale(
        "--autoplay --levels 1 --seconds 600 --fixed-step --seed 1 --save-dir " + (dir / "save").string() +
        " --screenshot " + shot.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;

    if (std::getenv("BRIMVALE_UPDATE_REFERENCE")) {
        std::filesystem::copy_file(shot, kReference, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference image rewritten: " << kReference;
    }
    const Surface actual = LoadRgba(shot), expected = LoadRgba(kReference);
    ASSERT_TRUE(actual) << "no screenshot written: " << IMG_GetError();
    ASSERT_TRUE(expected) << "no reference image at " << kReference;
    ASSERT_EQ(actual->w, expected->w);
    ASSERT_EQ(actual->h, expected->h);

    int worst = 0;
    long differing = 0;
    for (int y = 0; y < actual->h; ++y) {
        const auto* a = static_cast<const Uint8*>(actual->pixels) + y * actual->pitch;
        const auto* e = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
        for (int i = 0; i < actual->w * 4; ++i) {
            const int difference = std::abs(a[i] - e[i]);
            worst = std::max(worst, difference);
            if (difference > kTolerance) ++differing;
        }
    }
    EXPECT_LE(worst, kTolerance) << differing << " channel values differ by more than " << kTolerance
                                 << "; the new picture is " << shot;
}

}  // namespace
