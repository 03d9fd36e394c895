#include "bench/GameStart.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace bench {

namespace {

constexpr double kStepsPerSecond = 60.0;

// The level state the game's dump shows after a headless run of `frames` frames; empty
// while the café has not started.
std::string LevelStateAfter(int frames) {
    const ScratchDir run("cafe-frame");
    const std::string dump = run.Path() + "/state.json";
    // N/60 seconds runs exactly N frames (the limit has half a step of slack).
    const double seconds = frames / kStepsPerSecond;
    const RunResult result = Run({{"--headless", "--seconds", std::to_string(seconds), "--save-dir",
                                   run.Path() + "/save", "--dump-state", dump}});
    if (result.exitCode != 0) throw std::runtime_error("the game failed to start headless");
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in);
    const auto level = state.find("level");
    if (level == state.end() || !level->contains("state")) return {};
    return level->at("state").get<std::string>();
}

}  // namespace

void PrepareSave(const ScratchDir& save, bool fresh) {
    save.Clear();
    if (fresh) return;
    // The development entry wins the running level, which the game saves as a win.
    const RunResult run =
        Run({{"--headless", "--debug-entry", "LoadLevel", "--seconds", "1", "--save-dir", save.Path()}});
    if (run.exitCode != 0 || run.output.find("level 1: won") == std::string::npos ||
        !std::filesystem::exists(save.Path() + "/prefs.sqlite"))
        throw std::runtime_error("the game did not save a won level");
}

std::string CheckCafeFirstFrame() {
    // fmt rather than a literal joined to a temporary string, which gcc 12's release build
    // warns about (-Wrestrict) inside the library.
    if (!LevelStateAfter(kCafeFirstFrame - 1).empty())
        return fmt::format("the café starts before frame {}", kCafeFirstFrame);
    if (LevelStateAfter(kCafeFirstFrame).empty())
        return fmt::format("the café has not started by frame {}", kCafeFirstFrame);
    return {};
}

const char* SaveLabel(bool fresh) {
    return fresh ? "new save" : "saved game";
}

}  // namespace bench
