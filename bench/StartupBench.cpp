// Start-up of the whole executable as a player starts it: to the first frame drawn in a
// window (the offscreen driver, and the X display in DISPLAY when there is one, such as
// Xvfb's) and, headless, to the end of a run of one frame. Each with the save a returning
// player has and with none at all (a first start creates it: a few disk syncs, which cost
// what the disk makes them cost). Peak memory of the process alongside. Medians of runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ProcessRun.h"

namespace {

constexpr int kRuns = 10;
const std::vector<std::string> kOneFrame{"--seconds", "0.016"};

void Report(benchmark::State& state, const std::vector<double>& walls, double peakRss) {
    state.counters["whole_run_ms"] = bench::Median(walls) * 1000.0;
    state.counters["peak_rss_mb"] = peakRss;
}

// A save as a returning player has it, or none when `fresh`.
void PrepareSave(const bench::ScratchDir& save, bool fresh) {
    save.Clear();
    if (!fresh) bench::Run({{"--headless", "--seconds", "0.016", "--save-dir", save.Path()}});
}

const char* SaveLabel(bool fresh) {
    return fresh ? "new save" : "saved game";
}

// Arg: 1 for a first start (no save yet), 0 for a returning player's.
void BM_HeadlessStart(benchmark::State& state) {
    const bool fresh = state.range(0) == 1;
    state.SetLabel(SaveLabel(fresh));
    const bench::ScratchDir save("headless-start");
    std::vector<double> walls;
    double peak = 0.0;
    for (auto _ : state) {
        PrepareSave(save, fresh);
        bench::RunRequest request{{"--headless", "--save-dir", save.Path()}};
        request.arguments.insert(request.arguments.end(), kOneFrame.begin(), kOneFrame.end());
        const bench::RunResult run = bench::Run(request);
        if (run.exitCode != 0) {
            state.SkipWithError("the game failed to start headless");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        walls.push_back(run.wallSeconds);
        peak = std::max(peak, run.peakRssMb);
    }
    state.counters["median_ms"] = bench::Median(walls) * 1000.0;
    Report(state, walls, peak);
}
BENCHMARK(BM_HeadlessStart)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

// Args: the driver (0 SDL's offscreen driver, 1 the X display in DISPLAY, skipped without
// one) and the save (1 for a first start).
void BM_WindowFirstFrame(benchmark::State& state) {
    const bool x11 = state.range(0) == 1;
    const bool fresh = state.range(1) == 1;
    if (x11 && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the X11 figure");
        return;
    }
    state.SetLabel(std::string(x11 ? "x11, " : "offscreen, ") + SaveLabel(fresh));
    const bench::ScratchDir save("window-start");
    std::vector<double> firsts;
    std::vector<double> games;
    std::vector<double> walls;
    double peak = 0.0;
    for (auto _ : state) {
        PrepareSave(save, fresh);
        bench::RunRequest request{{"--save-dir", save.Path()}, {{"SDL_AUDIODRIVER", "dummy"}}, true};
        if (!x11) request.environment["SDL_VIDEODRIVER"] = "offscreen";
        request.arguments.insert(request.arguments.end(), kOneFrame.begin(), kOneFrame.end());
        const bench::RunResult run = bench::Run(request);
        if (run.exitCode != 0 || run.swapSeconds.empty()) {
            state.SkipWithError("the game drew no frame in a window");
            return;
        }
        // The first picture on screen, and the game's own (the last of a one-frame run).
        state.SetIterationTime(run.swapSeconds.front());
        firsts.push_back(run.swapSeconds.front());
        games.push_back(run.swapSeconds.back());
        walls.push_back(run.wallSeconds);
        peak = std::max(peak, run.peakRssMb);
    }
    state.counters["first_frame_ms"] = bench::Median(firsts) * 1000.0;
    state.counters["first_game_frame_ms"] = bench::Median(games) * 1000.0;
    Report(state, walls, peak);
}
BENCHMARK(BM_WindowFirstFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

// To the café's first frame in a window: the boot screen's half-second minimum, the scene
// change's two frames, then exit (so the figure overstates a little); the goal is 700 ms.
void BM_WindowStartToGameScene(benchmark::State& state) {
    const bench::ScratchDir save("window-game-scene");
    std::vector<double> walls;
    double peak = 0.0;
    for (auto _ : state) {
        save.Clear();
        const bench::RunResult run =
            bench::Run({{"--seconds", "0.54", "--save-dir", save.Path()},
                        {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}});
        if (run.exitCode != 0) {
            state.SkipWithError("the game failed in a window");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        walls.push_back(run.wallSeconds);
        peak = std::max(peak, run.peakRssMb);
    }
    Report(state, walls, peak);
}
BENCHMARK(BM_WindowStartToGameScene)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
