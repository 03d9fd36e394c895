// The built-in player through the whole executable: a new save played headless through the
// first 3 levels and through 30 (the campaign, then its board levels again), timed on the
// wall clock from process start to exit. Reported as game seconds per wall second with
// start-up included (the whole run) and excluded: less the median of like-for-like starts,
// the same flags on a new save run only to the café's first frames (content read, save
// opened), measured alongside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "bench/GameStart.h"
#include "bench/ProcessRun.h"

namespace {

constexpr double kStepsPerSecond = 60.0;
constexpr int kStartRuns = 5;

std::vector<std::string> AutoplayFlags(const bench::ScratchDir& save) {
    return {"--headless", "--autoplay", "--save-dir", save.Path()};
}

// What a run costs besides its game time: the same start, stopped at the café.
double LikeForLikeStartSeconds(const bench::ScratchDir& save) {
    std::vector<double> runs;
    for (int i = 0; i < kStartRuns; ++i) {
        bench::PrepareSave(save, true);
        std::vector<std::string> args = AutoplayFlags(save);
        args.insert(args.end(), {"--seconds", bench::kToCafeSeconds});
        runs.push_back(bench::Run({args}).wallSeconds);
    }
    return bench::Median(runs);
}

// Arg: the number of levels played.
void BM_AutoplayLevels(benchmark::State& state) {
    const std::string levels = std::to_string(state.range(0));
    const bench::ScratchDir save("autoplay");
    const bench::ScratchDir dump("autoplay-dump");
    const std::string dumpFile = dump.Path() + "/state.json";
    const double startup = LikeForLikeStartSeconds(save);
    int won = 0;
    double gameSeconds = 0.0;
    std::vector<double> walls;
    for (auto _ : state) {
        bench::PrepareSave(save, true);
        std::vector<std::string> args = AutoplayFlags(save);
        args.insert(args.end(), {"--levels", levels, "--seconds", "100000", "--dump-state", dumpFile});
        const bench::RunResult run = bench::Run({args});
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
BENCHMARK(BM_AutoplayLevels)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
