// The development console over an offscreen window: its entries run, the backquote key
// shows and hides it without reaching the game, and it draws over the window (not into
// the game's frame).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/DebugConsole.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

TEST(DebugConsole, EntriesRunAndTheBackquoteShowsItOverTheWindowOnly) {
    if (!DebugConsole::InThisBuild()) GTEST_SKIP() << "an optimised build has no development console";
    // SDL reads this variable when its video subsystem starts, so it has to be set before the
    // platform is created; the final 1 replaces any value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlOptions options;
    options.hidden = true;
    options.fixedTimeStep = true;
    std::string error;
    auto platform = SdlPlatform::Create(options, error);
    if (!platform) GTEST_SKIP() << "no offscreen GL ES window here: " << error;
    auto console = DebugConsole::Create(*platform, error);
    ASSERT_TRUE(console) << error;
    std::string again;
    EXPECT_FALSE(DebugConsole::Create(*platform, again)) << "one console per process";

    int wins = 0, gold = 0;
    console->AddEntry("MaxCurrency", [&gold] { gold += 10000; });
    console->AddEntry("LoadLevel", [&wins] { ++wins; });
    ASSERT_EQ(console->Entries().size(), 2u);
    EXPECT_EQ(console->Entries()[1].name, "LoadLevel");
    // Entries are looked up by name: running the second one raises wins to 1 and leaves gold at 0,
    // and a name that was not added runs neither.
    console->Run("LoadLevel");
    console->Run("Nothing");
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(gold, 0);

    Scene scene("Game");
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = Rgba(0.2f, 0.6f, 0.3f);
    // Events are pumped before the step, so a key pushed ahead of a call is handled within that
    // same frame.
    const auto frame = [&] {
        platform->PumpEvents(scene);
        scene.Step(1.0f / 60.0f);
        platform->Present(scene);
    };
    frame();
    // Both baselines are taken with the console closed; the window and the game's frame are
    // captured separately so each can be compared later.
    const FramePixels closed = platform->CaptureWindow();
    const FramePixels gameFrame = platform->CaptureFrame();

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(platform->Window());
    key.key.keysym.sym = SDLK_BACKQUOTE;
    key.key.keysym.scancode = SDL_SCANCODE_GRAVE;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    frame();
    EXPECT_TRUE(console->IsOpen());
    EXPECT_FALSE(scene.System<Input>().GetKey(KeyCode::BackQuote)) << "the key is the console's";
    // Another whole frame runs with the console already open, so the capture does not depend on
    // the opening frame having drawn it.
    frame();
    const FramePixels open = platform->CaptureWindow();
    // Equal sizes first, or the inequality below could pass on a resize alone.
    ASSERT_EQ(open.rgba.size(), closed.rgba.size());
    EXPECT_NE(open.rgba, closed.rgba) << "the console shows over the window";
    EXPECT_EQ(platform->CaptureFrame().rgba, gameFrame.rgba) << "and not in the game's frame";

    // SDL copied the event when it was first pushed, so the same struct serves again; no key-up is
    // sent between the two presses.
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    frame();
    EXPECT_FALSE(console->IsOpen());
}

}  // namespace
}  // namespace engine
