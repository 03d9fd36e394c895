#pragma once
// CommandLine: the brimvale executable's flags. A bad flag is the user's mistake: one line
// on stderr says what is wrong and points at --help, and the process exits with status 2
// before anything runs (no save is opened, no level is played).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Brimvale {

// More would be a script gone wrong: each entry may rebuild the level.
inline constexpr std::size_t kMaxDebugEntries = 100;

struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    std::string player = "skilled";  // the built-in player's model; naming one turns autoplay on
    std::optional<int> levels;       // stop once this many level attempts have ended
    std::optional<double> seconds;
    std::uint32_t seed = 1;
    std::filesystem::path saveDir;  // empty: the platform's per-user folder
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> dumpState;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> renderSounds;  // write the audio table as WAV files here and stop
    std::optional<std::filesystem::path> captureAudio;  // a headless run's mix, as a WAV file
    bool fullscreen = false;
    bool fixedStep = false;  // a window stepping exactly 1/60 s per frame, like --headless
    int windowWidth = 540;
    int windowHeight = 960;
    bool debugConsole = false;              // the development console open from the start
    std::vector<std::string> debugEntries;  // console entries to run once play has started
};

// Returns the parsed flags, or the exit status to leave with (0 after --help, 2 on error).
struct ParseResult {
    std::optional<CommandLine> flags;
    int exitCode = 0;
};

ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace Brimvale
