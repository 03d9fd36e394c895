// Pictures of the game drawn in an offscreen window with fixed 1/60 s steps match the
// reference images kept in the repository to within 3 per colour channel, so a change that
// moves, recolours or loses something on screen shows: the end of the built-in player's
// first level, the boot screen, the gift popup's coin shower, a new player's first coffee
// under the tutorial's mask (nobody taps it, so it stays), and the first upgrade board's
// tutorial hand and typed text after the first level was won.
// Offscreen, a run with --screenshot draws only the frame it writes, so a whole level costs
// its logic and one picture.
// Mesa's software renderer rounds a little differently on ARM64 (its 128-bit vector path):
// 3 is the worst channel seen there, against 2 on x86-64.
// After a change meant to alter a picture, regenerate the references on purpose:
//   BRIMVALE_UPDATE_REFERENCE=1 build/debug/tests/brimvale_tests --gtest_filter='ScreenshotReference.*'
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/store/PersistentStore.h"
#include "src/game/tutorials/TutorialManager.h"
#include "src/game/tutorials/TutorialWrapper.h"
#include "tests/common/ExecutableRun.h"

namespace {

const std::filesystem::path kReferences =
    std::filesystem::path(BRIMVALE_SOURCE_DIR) / "tests" / "app" / "reference";
constexpr int kTolerance = 3;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadRgba(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded) return {nullptr, &SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface};
}

// Runs the game offscreen with fixed steps and compares its last frame with a reference;
// a headless run with `before` prepares the save first, when given.
void ExpectLooksAsItDid(const std::filesystem::path& dir, const std::string& reference,
                        const std::string& args, const std::string& before = "") {
    const auto shot = dir / "shot.png";
    const auto file = kReferences / reference;
    // The offscreen driver draws the same pixels as a window, without a display.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!before.empty()) {
        const auto prepared = testing_support::RunBrimvale(before + " --headless --seed 1 --save-dir " +
                                                           (dir / "save").string());
        ASSERT_EQ(prepared.exitCode, 0) << prepared.output;
    }
    const auto result =
        testing_support::RunBrimvale("--fixed-step --seed 1 --save-dir " + (dir / "save").string() +
                                     " --screenshot " + shot.string() + " " + args);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    if (std::getenv("BRIMVALE_UPDATE_REFERENCE")) {
        std::filesystem::copy_file(shot, file, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference image rewritten: " << file;
    }
    const Surface actual = LoadRgba(shot), expected = LoadRgba(file);
    ASSERT_TRUE(actual) << "no screenshot written: " << IMG_GetError();
    ASSERT_TRUE(expected) << "no reference image at " << file;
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

TEST(ScreenshotReference, TheFirstLevelsLastFrameLooksAsItDid) {
    ExpectLooksAsItDid(testing_support::FreshTempDir("reference"), "autoplay-level1.png",
                       "--autoplay --levels 1 --seconds 600");
}

TEST(ScreenshotReference, TheBootScreenLooksAsItDid) {
    ExpectLooksAsItDid(testing_support::FreshTempDir("reference-boot"), "boot-screen.png", "--seconds 0.3");
}

// A save at the fourth level, whose win ends a gift cycle (the saved number after it, 4,
// is one short of the scene's five wins per gift). The W key wins it, the completed
// panel's gift button opens the popup, and the picture is taken while the coins fly. The
// player has seen the tutorials, so no highlight waits on the level.
TEST(ScreenshotReference, TheGiftPopupMidShowerLooksAsItDid) {
    const auto dir = testing_support::FreshTempDir("reference-gift");
    {
        auto store = engine::PersistentStore::Open(dir / "save");
        store->SetInt("LevelSave", 3);
        Brimvale::TutorialWrapper seen;
        for (const Brimvale::TutorialTypeEntry& entry : Brimvale::kTutorialTypes)
            seen.CompletedTutorials.push_back(entry.type);
        store->SetString(Brimvale::TutorialManager::SaveKey, seen.ToJson());
        store->Save();
    }
    const auto replay = dir / "gift.jsonl";
    std::ofstream(replay) << R"({"frame":120,"event":"KeyDown","key":"W"})"
                             "\n"
                          << R"({"frame":121,"event":"KeyUp","key":"W"})"
                             "\n"
                          << R"({"frame":340,"tap":"Managers/Canvas/LevelCompletePanel/Card/GiftButton"})"
                             "\n";
    ExpectLooksAsItDid(dir, "gift-shower.png", "--seconds 6.3 --replay " + replay.string());
}

TEST(ScreenshotReference, TheFirstCoffeesMaskLooksAsItDid) {
    ExpectLooksAsItDid(testing_support::FreshTempDir("reference-coffee"), "tutorial-coffee-mask.png",
                       "--seconds 8");
}

TEST(ScreenshotReference, TheFirstBoardsHandAndTextLookAsTheyDid) {
    ExpectLooksAsItDid(testing_support::FreshTempDir("reference-board"), "tutorial-first-board.png",
                       "--seconds 4.2", "--autoplay --levels 2");
}

}  // namespace
