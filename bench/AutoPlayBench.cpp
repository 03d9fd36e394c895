// The built-in player through the whole executable: a new save played headless through the
// three starter levels, several minutes of game time, timed on the wall clock from process
// start to exit. Reported as game seconds per wall second, with start-up included (the
// whole run) and excluded (less the median time of a run of one frame, measured alongside).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "bench/ProcessRun.h"

namespace {

constexpr double kStepsPerSecond = 60.0;

// Start-up, one frame and exit, headless: what a run costs besides its game time.
double HeadlessStartSeconds(const bench::ScratchDir& save) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        save.Clear();
        runs.push_back(
            bench::Run({{"--headless", "--seconds", "0.016", "--save-dir", save.Path()}}).wallSeconds);
    }
    return bench::Median(runs);
}

void BM_AutoplayThreeStarterLevels(benchmark::State& state) {
    const bench::ScratchDir save("autoplay");
    const bench::ScratchDir dump("autoplay-dump");
    const std::string dumpFile = dump.Path() + "/state.json";
    const double startup = HeadlessStartSeconds(save);
    int won = 0;
    double gameSeconds = 0.0;
    std::vector<double> walls;
    for (auto _ : state) {
        save.Clear();
        const bench::RunResult run =
            bench::Run({{"--headless", "--autoplay", "--levels", "3", "--seconds", "1200", "--save-dir",
                         save.Path(), "--dump-state", dumpFile}});
        state.SetIterationTime(run.wallSeconds);
        if (run.exitCode != 0) {
            state.SkipWithError(("the game failed: " + run.output).c_str());
            return;
        }
        walls.push_back(run.wallSeconds);
        won = 0;
        for (std::size_t at = run.output.find(": won,"); at != std::string::npos;
             at = run.output.find(": won,", at + 1))
            ++won;
        std::ifstream in(dumpFile);
        gameSeconds =
            static_cast<double>(nlohmann::json::parse(in).at("frame").get<long long>()) / kStepsPerSecond;
    }
    const double wall = bench::Median(walls);
    state.counters["levels_won"] = won;
    state.counters["game_s"] = gameSeconds;
    state.counters["startup_ms"] = startup * 1000.0;
    state.counters["x_realtime_with_startup"] = gameSeconds / wall;
    state.counters["x_realtime_without_startup"] = gameSeconds / std::max(wall - startup, 1e-6);
}
BENCHMARK(BM_AutoplayThreeStarterLevels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
