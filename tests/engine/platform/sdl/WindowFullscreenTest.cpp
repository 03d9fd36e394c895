// Fullscreen on a real X display, with no window manager and with one that takes no
// fullscreen requests (twm): the window must really cover the display and the game's
// picture must be drawn at the window's real size, and F11 (the same switch) must bring the
// window back to its place and size. SDL alone believed the window filled the display while
// it kept its size, and the game drew a zoomed crop of its lower part without the HUD.
// The test starts its own Xvfb (and twm), so it needs neither a display nor a desktop; it
// is skipped where Xvfb is not installed (scripts/deps installs it).
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/X11Window.h"

namespace engine {
namespace {

constexpr int kDisplayWidth = 1080;
constexpr int kDisplayHeight = 1920;

pid_t Start(const std::string& program, const std::vector<std::string>& arguments, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Quiet: Xvfb and twm talk on stderr about fonts and keymaps.
    for (int fd = 0; fd < 3; ++fd)
        if (fd != keepFd) close(fd);
    execvp(program.c_str(), argv.data());
    _exit(127);
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// An Xvfb of its own on a free display, which it names itself (-displayfd).
class XServer {
public:
    XServer() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        _server = Start("Xvfb",
                        {"-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                         std::to_string(kDisplayWidth) + "x" + std::to_string(kDisplayHeight) + "x24",
                         "-nolisten", "tcp"},
                        pipeFds[1]);
        close(pipeFds[1]);
        char number[16] = {};
        const ssize_t read = ::read(pipeFds[0], number, sizeof number - 1);
        close(pipeFds[0]);
        if (read > 0)
            _display = ":" + std::string(number, number + std::strlen(number) - (number[read - 1] == '\n'));
    }
    ~XServer() {
        StopWindowManager();
        Stop(_server);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return _display; }
    void StartWindowManager() {
        _windowManager = Start("twm", {"-display", _display});
        SDL_Delay(500);  // twm takes the screen over before the next window maps
    }
    void StopWindowManager() { Stop(_windowManager); }

private:
    pid_t _server = -1;
    pid_t _windowManager = -1;
    std::string _display;
};

bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A few frames, so the window's own events (resizes from the X server) are through.
void Settle(SdlPlatform& platform, Scene& scene) {
    for (int i = 0; i < 10; ++i) {
        platform.PumpEvents(scene);
        platform.Present(scene);
        SDL_Delay(20);
    }
}

TEST(WindowFullscreen, CoversTheDisplayAndDrawsAtTheRealSizeWithOrWithoutAWindowManager) {
    if (!Installed("Xvfb") || !Installed("twm"))
        GTEST_SKIP() << "needs Xvfb and twm (scripts/deps installs them)";
    XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool windowManager : {false, true}) {
        const std::string where = windowManager ? "under twm" : "with no window manager";
        if (windowManager) x.StartWindowManager();
        for (const bool startFullscreen : {true, false}) {
            SdlOptions options;
            options.fullscreen = startFullscreen;
            options.title = "fullscreen test";
            std::string error;
            std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(options, error);
            ASSERT_NE(platform, nullptr) << error;
            if (std::string(SDL_GetCurrentVideoDriver()) != "x11")
                GTEST_SKIP() << "SDL's video started on another driver earlier in this process";
            Scene scene;
            const auto expectCovers = [&](bool fullscreen, const std::string& when) {
                Settle(*platform, scene);
                const std::optional<ScreenArea> real = RealWindowArea(platform->Window());
                ASSERT_TRUE(real.has_value()) << where << ", " << when;
                EXPECT_EQ(platform->IsFullscreen(), fullscreen) << where << ", " << when;
                if (fullscreen) {
                    EXPECT_EQ(real->width, kDisplayWidth) << where << ", " << when;
                    EXPECT_EQ(real->height, kDisplayHeight) << where << ", " << when;
                } else {
                    EXPECT_EQ(real->width, 540) << where << ", " << when;
                    EXPECT_EQ(real->height, 960) << where << ", " << when;
                }
                // The picture is drawn into the window as it really is: no crop.
                EXPECT_EQ(platform->letterbox().DrawableWidth(), real->width) << where << ", " << when;
                EXPECT_EQ(platform->letterbox().DrawableHeight(), real->height) << where << ", " << when;
            };
            const std::string opened = startFullscreen ? "opened fullscreen" : "opened in a window";
            expectCovers(startFullscreen, opened);
            platform->ToggleFullscreen();
            expectCovers(!startFullscreen, opened + ", then switched");
            platform->ToggleFullscreen();
            expectCovers(startFullscreen, opened + ", then switched twice");
        }
    }
}

}  // namespace
}  // namespace engine
