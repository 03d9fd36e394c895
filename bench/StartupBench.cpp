// Start-up and quit of the whole executable as a player starts it, each with a returning
// player's save (a won level, really saved) and with none at all (a first start creates it:
// a few disk syncs, which cost what the disk makes them cost). Medians of runs; peak memory
// of the process alongside.
//   headless: start to the café's first frames, with the content read and the save opened;
//   window (SDL's offscreen driver, and the X display in DISPLAY when there is one, such as
//   Xvfb's): start to the boot screen's first frame on screen, start to the café's first
//   frame on screen, and quit, from the last frame on screen to the process's end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/GameStart.h"
#include "bench/ProcessRun.h"

namespace {

constexpr int kRuns = 10;

bool CafeFrameChecked(benchmark::State& state) {
    static const std::string problem = bench::CheckCafeFirstFrame();
    if (!problem.empty()) state.SkipWithError(problem.c_str());
    return problem.empty();
}

// Arg: 1 for a first start (no save yet), 0 for a returning player's.
void BM_HeadlessStart(benchmark::State& state) {
    if (!CafeFrameChecked(state)) return;
    const bool fresh = state.range(0) == 1;
    state.SetLabel(bench::SaveLabel(fresh));
    const bench::ScratchDir save("headless-start");
    std::vector<double> walls;
    std::vector<double> cpus;
    double peak = 0.0;
    for (auto _ : state) {
        bench::PrepareSave(save, fresh);
        const bench::RunResult run =
            bench::Run({{"--headless", "--seconds", bench::kToCafeSeconds, "--save-dir", save.Path()}});
        if (run.exitCode != 0) {
            state.SkipWithError("the game failed to start headless");
            return;
        }
        state.SetIterationTime(run.wallSeconds);
        walls.push_back(run.wallSeconds);
        cpus.push_back(run.cpuSeconds);
        peak = std::max(peak, run.peakRssMb);
    }
    state.counters["median_ms"] = bench::Median(walls) * 1000.0;
    state.counters["cpu_ms"] = bench::Median(cpus) * 1000.0;
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_HeadlessStart)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

// Args: the driver (0 SDL's offscreen driver, 1 the X display in DISPLAY, skipped without
// one) and the save (1 for a first start). Frames are stepped by exactly 1/60 s, so the
// café's first frame is always the same swap.
void BM_WindowFirstFrame(benchmark::State& state) {
    const bool x11 = state.range(0) == 1;
    const bool fresh = state.range(1) == 1;
    if (x11 && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the X11 figure");
        return;
    }
    if (!CafeFrameChecked(state)) return;
    state.SetLabel(std::string(x11 ? "x11, " : "offscreen, ") + bench::SaveLabel(fresh));
    const bench::ScratchDir save("window-start");
    std::vector<double> boots;
    std::vector<double> cafes;
    std::vector<double> quits;
    std::vector<double> walls;
    double peak = 0.0;
    for (auto _ : state) {
        bench::PrepareSave(save, fresh);
        bench::RunRequest request{
            {"--fixed-step", "--seconds", bench::kToCafeSeconds, "--save-dir", save.Path()},
            {{"SDL_AUDIODRIVER", "dummy"}},
            true};
        if (!x11) request.environment["SDL_VIDEODRIVER"] = "offscreen";
        const bench::RunResult run = bench::Run(request);
        if (run.exitCode != 0 || run.swapSeconds.size() < static_cast<std::size_t>(bench::kCafeFirstFrame)) {
            state.SkipWithError("the game did not reach the café in a window");
            return;
        }
        const double cafe = run.swapSeconds[static_cast<std::size_t>(bench::kCafeFirstFrame - 1)];
        state.SetIterationTime(cafe);
        boots.push_back(run.swapSeconds.front());
        cafes.push_back(cafe);
        quits.push_back(run.wallSeconds - run.swapSeconds.back());
        walls.push_back(run.wallSeconds);
        peak = std::max(peak, run.peakRssMb);
    }
    state.counters["first_boot_frame_ms"] = bench::Median(boots) * 1000.0;
    state.counters["first_cafe_frame_ms"] = bench::Median(cafes) * 1000.0;
    state.counters["quit_ms"] = bench::Median(quits) * 1000.0;
    state.counters["whole_run_ms"] = bench::Median(walls) * 1000.0;
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_WindowFirstFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(kRuns)
    ->Unit(benchmark::kMillisecond);

}  // namespace
