// What a window costs the machine when it has nothing to show quickly: running, it paces
// itself to the frame rate (60 without vsync) and sleeps between frames; paused (focus
// lost, as when the player switches away), it draws nothing and waits for events.
// CPU is the whole process's (every thread) over the wall time, in percent of one core.
// Arg: the driver, 0 SDL's offscreen driver, 1 the X display in DISPLAY (Xvfb's).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A window showing a camera's empty view, or null (with the benchmark skipped).
std::unique_ptr<engine::Application> OpenWindow(benchmark::State& state, engine::SdlPlatform*& window) {
    const bool x11 = state.range(0) == 1;
    if (x11 && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the X11 figure");
        return nullptr;
    }
    state.SetLabel(x11 ? "x11" : "offscreen");
    if (x11)
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto platform = engine::SdlPlatform::Create({}, error);
    if (!platform) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    window = platform.get();
    auto app = std::make_unique<engine::Application>(std::move(platform));
    engine::GameObject& eye = app->scene().CreateObject("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>();
    return app;
}

// Runs the loop for `seconds` of wall time; reports CPU and the frames the game stepped.
void RunFor(benchmark::State& state, engine::Application& app, double seconds) {
    const std::int64_t framesBefore = app.scene().time().FrameCount();
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) app.Frame();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = (CpuSeconds() - cpuBefore) / wall * 100.0;
    state.counters["frames_per_s"] =
        static_cast<double>(app.scene().time().FrameCount() - framesBefore) / wall;
}

void BM_RunningWindowPacing(benchmark::State& state) {
    engine::SdlPlatform* window = nullptr;
    auto app = OpenWindow(state, window);
    if (!app) return;
    for (auto _ : state) RunFor(state, *app, 3.0);
}
BENCHMARK(BM_RunningWindowPacing)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_PausedWindowCpu(benchmark::State& state) {
    engine::SdlPlatform* window = nullptr;
    auto app = OpenWindow(state, window);
    if (!app) return;
    app->Frame();  // one picture on screen, as a player who switches away has seen
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    lost.window.windowID = SDL_GetWindowID(window->Window());
    SDL_PushEvent(&lost);
    app->Frame();
    if (window->IsRunnable()) {
        state.SkipWithError("the window did not pause when it lost focus");
        return;
    }
    for (auto _ : state) RunFor(state, *app, 10.0);
}
BENCHMARK(BM_PausedWindowCpu)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
