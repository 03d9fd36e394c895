/*
 * Turns argv into a CommandLine in three stages: CLI11 fills the bound variables and runs each
 * option's check, rules that span several flags are tested next, and the text values are converted
 * into typed fields last. Levels, seconds and the seed stay strings during parsing and are read
 * twice by the same function, once to check and once to convert, so both readings agree. The
 * outcome is either filled flags with status 0, or no flags and the status to exit with, so a
 * caller must test the optional before using it.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "src/game/flow/DebugEntries.h"

namespace Brimvale {

namespace {

// Every flag mistake is told in one line with a pointer to --help, before anything runs.
ParseResult FlagError(const std::string& message) {
    std::cerr << "brimvale: " << message << " (see brimvale --help)\n";
    return {std::nullopt, 2};
}

// Every number a flag takes is read one way: the whole text in decimal, with no spaces, no base
// prefix and no sign where none belongs ("5", "0.5", "1e-1"); anything else is no number.
template <class T>
std::optional<T> FlagNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring the read to stop at the end refuses "5x", where from_chars would be content with
    // 5. Overflow comes back as an error code, so 4294967296 is refused for a 32-bit seed, and a
    // minus sign is refused for unsigned types.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> LevelCount(std::string_view text) {
    const auto count = FlagNumber<int>(text);
    // "0" and "-3" are numbers but not counts, so they give the same empty result as text that
    // can't be read.
    return count && *count >= 1 ? count : std::nullopt;
}
std::optional<double> Seconds(std::string_view text) {
    const auto seconds = FlagNumber<double>(text);
    // from_chars also accepts "inf", which is above 0, so only the finite test keeps out a time
    // limit that would never arrive.
    return seconds && std::isfinite(*seconds) && *seconds > 0 ? seconds : std::nullopt;
}
// "540x960" (or "540X960"), each side 64 to 16384 pixels.
std::optional<std::pair<int, int>> WindowSize(std::string_view text) {
    // Splits at the first x of either case. In "540x960x2" the height text is "960x2", which
    // FlagNumber refuses, and "x960" fails on its empty width.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = FlagNumber<int>(text.substr(0, x)), h = FlagNumber<int>(text.substr(x + 1));
    const auto fits = [](int side) { return side >= 64 && side <= 16384; };
    if (!w || !h || !fits(*w) || !fits(*h)) return std::nullopt;
    return std::pair{*w, *h};
}

// CLI11 says what it checked ("Value 0 not in range 0.000000 to 1.797693e+308"); these say
// what the flag wants.
template <class T>
CLI::Validator Wants(std::optional<T> (*read)(std::string_view), const std::string& wanted) {
    // CLI11 takes an empty string as a pass and any other text as the error message. The lambda
    // copies the reader and the wording because the validator outlives this call.
    return CLI::Validator(
        [read, wanted](const std::string& value) {
            return read(value) ? std::string() : "'" + value + "' is not " + wanted;
        },
        "");
}
const CLI::Validator kWholeCount = Wants(&LevelCount, "a whole number of levels, 1 or more");
const CLI::Validator kSeconds = Wants(&Seconds, "a number of seconds above 0");
const CLI::Validator kSeed = Wants(&FlagNumber<std::uint32_t>, "a whole number from 0 to 4294967295");
const CLI::Validator kFolderName(
    [](const std::string& value) {
        // An empty saveDir already means the per-user folder further on, so an explicit empty name
        // would quietly pick the default.
        return value.empty() ? std::string("an empty folder name; leave the flag out for the per-user folder")
                             : std::string();
    },
    "");
// A file written at the end of a run must have somewhere to go, or the run is wasted.
const CLI::Validator kWritableFile(
    [](const std::string& value) {
        if (value.empty()) return std::string("an empty file name");
        // A bare "run.json" has no parent and is meant for the current folder, so there is nothing
        // to check; "out/run.json" needs "out" to exist.
        const std::filesystem::path folder = std::filesystem::path(value).parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder))
            return "the folder '" + folder.string() + "' does not exist";
        return std::string();
    },
    "");

}  // namespace

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLine flags;
    // The built-in folder also seeds the contentDir string, so copying that string back at the end
    // keeps the default when --content is not given.
    flags.contentDir = BRIMVALE_DEFAULT_CONTENT;
    std::string saveDir, contentDir = flags.contentDir.string(), dumpState, record, replay, screenshot,
                         window, seconds, levels, seed, renderSounds, captureAudio;

    CLI::App cli{"Brimvale Café: run a little café, one level at a time.", "brimvale"};
    cli.add_flag("--headless", flags.headless,
                 "Run without a window: fixed 1/60 s steps, as fast as possible");
    // The option pointer is kept to ask after parsing whether the flag was given, which the bound
    // text alone doesn't say. It belongs to cli and is good only while cli lives.
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(kSeconds);
    cli.add_flag("--autoplay", flags.autoplay, "Let the built-in player play");
    auto* playerOption =
        cli.add_option("--player", flags.player, "Let the built-in player play as this model")
            ->check(CLI::IsMember({"skilled", "casual", "idle"}));
    auto* levelsOption =
        cli.add_option("--levels", levels, "Stop once this many levels have been played to their end")
            ->check(kWholeCount);
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random generator, for reproducible runs")->check(kSeed);
    cli.add_option("--save-dir", saveDir,
                   "Folder of the save (default: the per-user data folder; its autoplay/ subfolder for the "
                   "built-in player)")
        ->check(kFolderName);
    cli.add_option("--content", contentDir, "Folder of the game's content files")
        ->check(CLI::ExistingDirectory);
    auto* dumpOption =
        cli.add_option("--dump-state", dumpState, "Write the game state as JSON to FILE at exit")
            ->check(kWritableFile);
    auto* recordOption =
        cli.add_option("--record", record, "Write the run's input to FILE, one JSON line per event")
            ->check(kWritableFile);
    auto* replayOption =
        cli.add_option("--replay", replay, "Play the input recorded in FILE back")->check(CLI::ExistingFile);

    auto* screenshotOption = cli.add_option("--screenshot", screenshot,
                                            "Write a PNG of the last frame to FILE at exit (window only)")
                                 ->check(kWritableFile);
    // The file check fits a folder here because it looks only at the parent: "out/sounds" passes
    // when "out" exists, even if "sounds" does not.
    auto* renderSoundsOption =
        cli.add_option(
               "--render-sounds", renderSounds,
               "Write every sound of the audio table as a WAV file into DIR (made if missing), then stop")
            ->check(kWritableFile);
    auto* captureOption =
        cli.add_option("--capture-audio", captureAudio,
                       "Mix the run's sound into the WAV file FILE as it plays (headless only)")
            ->check(kWritableFile);
    cli.add_flag("--fullscreen", flags.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
    cli.add_flag(
        "--fixed-step", flags.fixedStep,
        "Step the window's game by exactly 1/60 s per frame, so a run and its pictures repeat exactly");
    // No check is attached here; WindowSize judges the text once, after parsing.
    auto* windowOption = cli.add_option("--window", window, "Window size as WxH, e.g. 540x960");
    cli.add_flag("--debug-console", flags.debugConsole,
                 "Open the development console over the game (window only)");
    std::vector<std::string> entryNames;
    // The accepted names come from the entry table itself, so an entry added there is allowed here
    // without another change.
    for (const auto& entry : DebugEntries::All()) entryNames.emplace_back(entry.name);
    cli.add_option("--debug-entry", flags.debugEntries,
                   "Run a development-console entry once play has started; repeatable, run in order")
        ->check(CLI::IsMember(entryNames));

    // CallForHelp is itself a ParseError, so its handler must come first; otherwise --help would
    // be reported as a mistake with status 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        return FlagError(error.what());
    }
    // Must come before the --levels test below, or "--headless --levels 3 --player casual" would
    // be refused as a run nobody plays.
    if (*playerOption) flags.autoplay = true;
    // Nobody presses Start in a headless run of its own: a level with the upgrade board
    // would wait for ever.
    if (flags.headless && *levelsOption && !flags.autoplay && !*replayOption && !*secondsOption)
        return FlagError(
            "--levels in a --headless run without --autoplay or --replay never ends, as nobody plays; "
            "add --seconds S to stop it");
    if (flags.headless && *screenshotOption)
        return FlagError(
            "--screenshot needs a window to draw in; leave out --headless (or use "
            "SDL_VIDEODRIVER=offscreen)");
    if (!flags.headless && *captureOption)
        return FlagError(
            "--capture-audio records a --headless run; a window plays to the sound card "
            "(SDL_AUDIODRIVER=disk "
            "writes that to a file)");
    // The limit is on the total over all repeats, so it can be tested only after parsing: 100
    // entries pass, 101 are refused.
    if (flags.debugEntries.size() > kMaxDebugEntries)
        return FlagError("--debug-entry: " + std::to_string(flags.debugEntries.size()) +
                         " entries; at most " + std::to_string(kMaxDebugEntries) + " run in one game");
    // These optionals are filled only for flags that were given, since their mere presence
    // switches the feature on in the run.
    if (*renderSoundsOption) flags.renderSounds = renderSounds;
    if (*captureOption) flags.captureAudio = captureAudio;
    if (*secondsOption) flags.seconds = Seconds(seconds);
    if (*levelsOption) flags.levels = LevelCount(levels);
    // Dereferencing without a test relies on kSeed having accepted this same text during the
    // parse; without the flag, the seed stays 1.
    if (*seedOption) flags.seed = *FlagNumber<std::uint32_t>(seed);
    if (*dumpOption) flags.dumpState = dumpState;
    if (*recordOption) flags.record = record;
    if (*replayOption) flags.replay = replay;
    if (*screenshotOption) flags.screenshot = screenshot;
    if (*windowOption) {
        const auto size = WindowSize(window);
        // Sides out of range land here as well as malformed text: "50x960" is refused because 50
        // is under 64. Without the flag, the 540 by 960 defaults stand.
        if (!size) return FlagError("--window: '" + window + "' is not a size such as 540x960");
        std::tie(flags.windowWidth, flags.windowHeight) = *size;
    }
    flags.saveDir = saveDir;
    flags.contentDir = contentDir;
    return {flags, 0};
}

}  // namespace Brimvale
