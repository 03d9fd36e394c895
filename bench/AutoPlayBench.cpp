// The built-in player through the whole executable: a new save played headless through the
// three starter levels, several minutes of game time, timed on the wall clock from process
// start to exit. The goal is well under a second in a release build.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void BM_AutoplayThreeStarterLevels(benchmark::State& state) {
    const auto save = std::filesystem::temp_directory_path() / ("brimvale-bench-autoplay-" + std::to_string(::getpid()));
    int won = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        state.ResumeTiming();
        const std::string command = std::string(BRIMVALE_EXE) + " --headless --autoplay --levels 3 --seconds 1200 --save-dir " +
                                    save.string() + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("cannot start the game");
            return;
        }
        std::string output;
        char buffer[1024];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        const int status = pclose(pipe);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("the game failed: " + output).c_str());
            return;
        }
        won = 0;
        for (std::size_t at = output.find(": won,"); at != std::string::npos; at = output.find(": won,", at + 1)) ++won;
    }
    std::filesystem::remove_all(save);
    state.counters["levels won"] = won;
}
BENCHMARK(BM_AutoplayThreeStarterLevels)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
