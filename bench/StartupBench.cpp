// Start-up through the whole executable in a window (SDL's offscreen driver, no display
// needed), timed on the wall clock from process start to exit:
//   - to the first boot frame: one frame is drawn (the boot screen, before any content is
//     read) and the game quits; the goal is under 150 ms.
//   - to the game scene's first frame: real frame time, so the boot screen's half-second
//     minimum holds, stopping two frames after the café takes over; the goal is under 700 ms.
// Both include the process's exit (window, sound and save closed), so they overstate a little.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void RunGame(benchmark::State& state, const std::string& flags) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto save = std::filesystem::temp_directory_path() / ("brimvale-bench-start-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        state.ResumeTiming();
        const std::string command =
            std::string(BRIMVALE_EXE) + " " + flags + " --save-dir " + save.string() + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game failed");
            break;
        }
    }
    std::filesystem::remove_all(save);
}

void BM_StartToFirstBootFrame(benchmark::State& state) { RunGame(state, "--fixed-step --seconds 0.016"); }
BENCHMARK(BM_StartToFirstBootFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// 0.5 s on the boot screen plus the two frames of the scene change.
void BM_StartToGameSceneFirstFrame(benchmark::State& state) { RunGame(state, "--seconds 0.54"); }
BENCHMARK(BM_StartToGameSceneFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
