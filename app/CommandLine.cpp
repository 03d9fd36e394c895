#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

namespace Brimvale {

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLine flags;
    flags.contentDir = BRIMVALE_DEFAULT_CONTENT;
    std::string saveDir, contentDir = flags.contentDir.string(), dumpState, record, replay, screenshot, window;
    double seconds = 0;
    int levels = 0;

    CLI::App cli{"Brimvale Café: run a little café, one level at a time.", "brimvale"};
    cli.add_flag("--headless", flags.headless, "Run without a window: fixed 1/60 s steps, as fast as possible");
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
    cli.add_flag("--autoplay", flags.autoplay, "Let the built-in player play");
    auto* playerOption = cli.add_option("--player", flags.player, "Let the built-in player play as this model")
                             ->check(CLI::IsMember({"skilled", "casual", "idle"}));
    auto* levelsOption =
        cli.add_option("--levels", levels, "Stop once this many levels have been played to their end")
            ->check(CLI::PositiveNumber);
    cli.add_option("--seed", flags.seed, "Seed of the random generator, for reproducible runs");
    cli.add_option("--save-dir", saveDir, "Folder of the save (default: the per-user data folder)");
    cli.add_option("--content", contentDir, "Folder of the game's content files")->check(CLI::ExistingDirectory);
    auto* dumpOption = cli.add_option("--dump-state", dumpState, "Write the game state as JSON to FILE at exit");
    auto* recordOption = cli.add_option("--record", record, "Write the run's input to FILE, one JSON line per event");
    auto* replayOption =
        cli.add_option("--replay", replay, "Play the input recorded in FILE back")->check(CLI::ExistingFile);

    auto* screenshotOption =
        cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE at exit (window only)");
    cli.add_flag("--fullscreen", flags.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
    cli.add_flag("--fixed-step", flags.fixedStep,
                 "Step the window's game by exactly 1/60 s per frame, so a run and its pictures repeat exactly");
    auto* windowOption = cli.add_option("--window", window, "Window size as WxH, e.g. 540x960");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        std::cerr << "brimvale: " << error.what() << "\n\n" << cli.help();
        return {std::nullopt, 2};
    }
    if (*playerOption) flags.autoplay = true;
    if (*secondsOption) flags.seconds = seconds;
    if (*levelsOption) flags.levels = levels;
    if (*dumpOption) flags.dumpState = dumpState;
    if (*recordOption) flags.record = record;
    if (*replayOption) flags.replay = replay;
    if (*screenshotOption) flags.screenshot = screenshot;
    if (*windowOption) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        if (std::sscanf(window.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 64 ||
            h < 64 || w > 16384 || h > 16384) {
            std::cerr << "brimvale: --window: '" << window << "' is not a size such as 540x960\n\n" << cli.help();
            return {std::nullopt, 2};
        }
        flags.windowWidth = w;
        flags.windowHeight = h;
    }
    flags.saveDir = saveDir;
    flags.contentDir = contentDir;
    return {flags, 0};
}

}  // namespace Brimvale
