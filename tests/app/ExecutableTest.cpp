// The brimvale executable as a user runs it: flags, exit codes, files it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/store/PersistentStore.h"
#include "src/core/SaveLoadManager.h"
#include "tests/common/ExecutableRun.h"

namespace {

using testing_support::RunBrimvale;

// The prefix keeps these folders apart from those of other test files that pick the same short
// name, such as "replay".
std::filesystem::path TempDir(const std::string& name) {
    return testing_support::FreshTempDir("exe-" + name);
}

// Every flag mistake: one line that names the flag and points at --help, status 2, and
// nothing run (no level started, no save made).
TEST(Executable, EveryFlagErrorIsOneLineWithAHintAndExitsTwoBeforeAnythingRuns) {
    const auto dir = TempDir("flags");
    const std::string save = " --save-dir " + (dir / "save").string();
    // The second member is a piece of the message expected for those arguments. The bare
    // "--seconds" stands without the save flag because it has to come last to lack a value.
    const struct {
        std::string args;
        const char* names;
    } cases[] = {
        {"--nonsense" + save, "--nonsense"},
        {"--seconds", "--seconds"},
        {"--seconds -3" + save, "--seconds"},
        {"--seconds nan" + save, "'nan' is not a number of seconds"},
        {"--seconds inf" + save, "'inf' is not a number of seconds"},
        {"--seed banana" + save, "--seed"},
        {"--player nobody" + save, "--player"},
        {"--levels 0" + save, "--levels: '0' is not a whole number of levels, 1 or more"},
        {"--headless --screenshot " + (dir / "shot.png").string() + save, "--screenshot needs a window"},
        {"--save-dir ''", "--save-dir: an empty folder name"},
        {"--headless --dump-state " + (dir / "missing" / "state.json").string() + save, "does not exist"},
        {"--window 5x5" + save, "--window: '5x5'"},
        {"--headless --levels 1" + save, "add --seconds"},
        {"--capture-audio " + (dir / "mix.wav").string() + save, "--capture-audio records a --headless run"},
        {"--headless --capture-audio " + (dir / "missing" / "mix.wav").string() + save, "does not exist"},
        {"--render-sounds " + (dir / "missing" / "clips").string() + save, "does not exist"},
        // Numbers are read one way, whichever flag takes them: all of the text, in decimal.
        {"--seconds ' 5'" + save, "--seconds: ' 5' is not a number of seconds"},
        {"--seconds '5 '" + save, "--seconds: '5 ' is not a number of seconds"},
        {"--seed ''" + save, "--seed: '' is not a whole number"},
        {"--seed ' 3'" + save, "--seed: ' 3' is not a whole number"},
        {"--seed 0x10" + save, "--seed: '0x10' is not a whole number"},
        {"--seed -1" + save, "--seed: '-1' is not a whole number"},
        {"--seed 4294967296" + save, "--seed: '4294967296' is not a whole number"},
        {"--autoplay --levels ' 1'" + save, "--levels: ' 1' is not"},
        {"--autoplay --levels +1" + save, "--levels: '+1' is not"},
        {"--window ' 540x960'" + save, "--window: ' 540x960'"},
        // A hostile repeat is refused before anything runs.
        {[&] {
             // Built in a loop because 101 is the first count past the limit of 100 that the
             // message states.
             std::string entries;
             for (int i = 0; i < 101; ++i) entries += " --debug-entry Restart";
             return entries + save;
         }(),
         "--debug-entry: 101 entries; at most 100"},
    };
    for (const auto& c : cases) {
        const auto result = RunBrimvale(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.args;
        EXPECT_NE(result.output.find(c.names), std::string::npos) << c.args << "\n" << result.output;
        EXPECT_NE(result.output.find("(see brimvale --help)"), std::string::npos) << c.args;
        // Exactly one newline means the message is the whole output: a second error or a level's
        // log line would raise the count.
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << c.args << "\n"
                                                                                   << result.output;
        // The cases with a save flag share one folder, so it must still be missing after each of
        // them. The runs that are accepted come after the loop because they may create it.
        EXPECT_FALSE(std::filesystem::exists(dir / "save")) << c.args << ": the save was touched";
    }
    // The counterpart of the refused "--headless --levels 1": with a time limit added, a run in
    // which nobody plays can end.
    EXPECT_EQ(RunBrimvale("--headless --levels 1 --seconds 1" + save).exitCode, 0)
        << "an idle check ends by time";
    // Forms that must be accepted: an exponent, a capital X in the window size, and 4294967295,
    // the largest unsigned 32-bit number, one below the seed refused above.
    EXPECT_EQ(RunBrimvale("--headless --seconds 1e-1 --seed 4294967295 --window 540X960" + save).exitCode, 0);
}

// A file the run was asked to write and could not is a failed run, said in one line.
TEST(Executable, EveryFileThatCannotBeWrittenFailsTheRun) {
    const auto dir = TempDir("unwritable");
    const std::string save = " --save-dir " + (dir / "save").string();
    // On Linux /dev/full can be opened but refuses writes as if the disk were full, so these cases
    // reach a failure at writing rather than at the check for a missing folder.
    const struct {
        std::string args;
        const char* said;
    } cases[] = {
        {"--headless --autoplay --seconds 20 --record /dev/full" + save,
         "brimvale: writing the input recording to /dev/full failed"},
        {"--headless --seconds 0.2 --dump-state /dev/full" + save,
         "brimvale: writing the state dump to /dev/full failed"},
        {"--headless --seconds 1 --capture-audio /dev/full" + save, "brimvale: /dev/full: cannot be written"},
    };
    for (const auto& c : cases) {
        // Merged brings stderr into the text searched below, wherever the message is printed.
        const auto result = RunBrimvale(c.args, testing_support::Stderr::Merged);
        // Status 1 marks a run that started and failed, apart from the 2 given for a mistake on
        // the command line.
        EXPECT_EQ(result.exitCode, 1) << c.args << "\n" << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << c.args << "\n" << result.output;
    }
}

TEST(Executable, HeadlessRunForOneSecondWritesTheStateDumpAndTheSave) {
    const auto dir = TempDir("run");
    const auto dump = dir / "state.json";
    const auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() +
                                    " --dump-state " + dump.string());
    // Has to be an ASSERT: after a failed run the dump may be missing, and parsing an empty stream
    // throws instead of showing the output.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    // The run advances 60 frames for a second of game time, so one second ends at exactly 60
    // however fast the machine is.
    EXPECT_EQ(state["frame"], 60);
    // The save is created even though no level was won.
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "prefs.sqlite"));
}

// A new player's first seconds: the coffee lesson's spotlight and its line, as the dump tells them.
TEST(Executable, AFreshSaveShowsTheCoffeeLessonsLineWithinSixSeconds) {
    const auto dir = TempDir("lesson");
    const auto dump = dir / "state.json";
    const auto result = RunBrimvale("--headless --seconds 6 --save-dir " + (dir / "save").string() +
                                    " --dump-state " + dump.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(dump);
    const auto tutorials = nlohmann::json::parse(in)["tutorials"];
    // These two end the test before the lookup below, because indexing a null JSON value by key
    // throws and would hide the dump printed here.
    ASSERT_FALSE(tutorials["mask"].is_null()) << tutorials.dump();
    ASSERT_FALSE(tutorials["text"].is_null()) << tutorials.dump();
    EXPECT_EQ(tutorials["text"]["text"], "Tap the coffee to put it on a plate");
    EXPECT_FALSE(tutorials["pointer"].is_null()) << "the hand shows the tap";
}

// SDL_mixer, SDL_ttf and SDL_image (and the dozens of libraries behind them) are for a window:
// a headless run never loads them. The dynamic loader lists every library it loads.
TEST(Executable, AHeadlessRunLoadsNoneOfTheWindowsLibraries) {
    const auto dir = TempDir("libraries");
    // The child process inherits the variable, and its loader reads it at start. The test process
    // is already running and is not affected. It is unset right after the run so that later runs
    // are not flooded with loader lines.
    setenv("LD_DEBUG", "libs", 1);
    const auto result = RunBrimvale("--headless --seconds 0.6 --save-dir " + (dir / "save").string());
    unsetenv("LD_DEBUG");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Proves that the listing works, by a library the game does load. Without it an empty listing
    // would pass every check for absence below.
    ASSERT_NE(result.output.find("libsqlite3"), std::string::npos) << "the loader listed nothing";
    for (const char* library : {"libSDL2_mixer", "libSDL2_ttf", "libSDL2_image", "libmodplug", "libfreetype"})
        EXPECT_EQ(result.output.find(library), std::string::npos) << library << " was loaded";
}

// The per-user folder is the player's: a run of the built-in player without --save-dir
// keeps its progress in a save of its own, beside the player's, which it never advances.
TEST(Executable, TheBuiltInPlayerNeverPlaysOnThePlayersOwnSave) {
    const auto home = TempDir("demo-save");
    const char* const kept = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer hold the old value once setenv has
    // changed the variable. Later the pointer serves only to tell an unset variable from an empty
    // one.
    const std::string previous = kept ? kept : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // Both runs leave out --save-dir, so each picks its folder under the changed data home: first
    // the plain run, then the built-in player.
    const auto player = RunBrimvale("--headless --seconds 1");
    const auto demo = RunBrimvale("--headless --autoplay --levels 1");
    // Restored before the first ASSERT, since a failed one returns at once and would leave the
    // other tests of this process with the changed folder.
    if (kept)
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(player.exitCode, 0) << player.output;
    ASSERT_EQ(demo.exitCode, 0) << demo.output;
    ASSERT_NE(demo.output.find("level 1: won"), std::string::npos) << demo.output;
    const auto own = home / "Brimvale" / "Cafe";
    // The built-in player's win is counted in the subfolder. The plain run wins nothing in its one
    // second, so a level key in the outer save could only come from the built-in player.
    EXPECT_EQ(engine::PersistentStore::Open(own / "autoplay")->GetInt(Brimvale::SaveKeys::Level), 1);
    EXPECT_FALSE(engine::PersistentStore::Open(own)->HasKey(Brimvale::SaveKeys::Level));
}

TEST(Executable, HelpExitsZero) {
    const auto result = RunBrimvale("--help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("--headless"), std::string::npos);
}

}  // namespace

namespace {

// Makes missing parent folders and replaces a file that exists. The stream is a temporary, flushed
// and closed at the end of its statement, so a game started next reads the whole text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(Executable, ReplayedKeyPressWinsTheLevelAndIsRecordedAgain) {
    const auto dir = TempDir("replay");
    // Frame 60: past the half-second boot screen, the first level is up.
    WriteFile(dir / "win.jsonl", "{\"frame\":60,\"event\":\"KeyDown\",\"key\":\"W\"}\n");
    // Replays and records in the same run, to show that replayed input is recorded as well. The
    // run lasts 60 frames, so the key falls at its very end and must still count.
    const auto result =
        RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() + " --replay " +
                    (dir / "win.jsonl").string() + " --record " + (dir / "again.jsonl").string() +
                    " --dump-state " + (dir / "state.json").string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(dir / "state.json");
    const auto state = nlohmann::json::parse(in);
    // The saved level counts the levels won: 0 for a new save, 1 after the first win.
    EXPECT_EQ(state["save"]["level"], 1) << "W won level 1";
    std::ifstream again(dir / "again.jsonl");
    std::string line;
    std::getline(again, line);
    // Compared as text, so the order of the keys, the spacing and the frame number must all match
    // the line that was replayed.
    EXPECT_EQ(line, R"({"frame":60,"event":"KeyDown","key":"W"})");
}

TEST(Executable, BadReplayAndBrokenContentExitTwoNamingTheFileAndPlace) {
    const auto dir = TempDir("bad");
    WriteFile(dir / "bad.jsonl", "{\"frame\":1,\"event\":\"Jump\"}\n");
    // Each run below gets a save folder of its own (save, save0 to save3), so a folder left by one
    // cannot upset the check that another made none.
    auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() + " --replay " +
                              (dir / "bad.jsonl").string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("bad.jsonl:1:"), std::string::npos) << result.output;

    // A tap on a path that names nothing the content can show (a misspelt name) is refused
    // before the run, the save untouched; one that names an object the run does not show
    // then (level 1 has no griddle) ends the run at its frame.
    WriteFile(dir / "nowhere.jsonl", "{\"frame\":120,\"tap\":\"Level/Machines/Cofee\"}\n");
    result = RunBrimvale("--headless --seconds 5 --save-dir " + (dir / "save0").string() + " --replay " +
                         (dir / "nowhere.jsonl").string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("nowhere.jsonl:1: \"tap\": no object 'Level/Machines/Cofee'"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save0"));
    // Unlike the misspelt name, this path passes the check before the run and fails only when
    // frame 30 comes, half a second in. The status is still 2, but the save is not checked, as the
    // run has begun.
    WriteFile(dir / "absent.jsonl", "{\"frame\":30,\"tap\":\"Machines/PancakeMachine\"}\n");
    result = RunBrimvale("--headless --seconds 5 --save-dir " + (dir / "save1").string() + " --replay " +
                         (dir / "absent.jsonl").string() + " --dump-state " + (dir / "absent.json").string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("absent.jsonl:1: no object 'Machines/PancakeMachine' to tap at frame 30"),
              std::string::npos)
        << result.output;

    // A copy of the real content with one broken reference.
    const auto content = dir / "content";
    // Working on a copy leaves the source content untouched and makes the file added next the only
    // fault in it.
    std::filesystem::copy(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    WriteFile(
        content / "recipes" / "broken.json",
        R"({"id": "recipes/broken", "type": "RecipesSO", "fields": {"orderedIngredients": ["ingredients/nope"]}})");
    result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save2").string() + " --content " +
                         content.string());
    EXPECT_EQ(result.exitCode, 2);
    // The place is given as a path into the JSON: element 0 of the orderedIngredients array under
    // fields.
    EXPECT_NE(result.output.find("broken.json: /fields/orderedIngredients/0: no asset 'ingredients/nope'"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save2")) << "the save is not touched";

    // The boot screen's files are read before the window opens, and checked the same way.
    std::filesystem::remove(content / "recipes" / "broken.json");
    // The broken recipe is removed first, so that the only error left to report is the unknown
    // component "Sounds" in this file.
    WriteFile(
        content / "boot" / "sound_service.json",
        R"({"template": "boot/sound_service", "objects": [{"name": "Sound", "components": {"Sounds": {}}}]})");
    result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save3").string() + " --content " +
                         content.string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("sound_service.json: /objects/0/components/Sounds"), std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save3")) << "the save is not touched";
}

}  // namespace

namespace {

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Executable, DebugEntriesRunInOrderOncePlayHasStarted) {
    // The sums start from the 100 gold of a new save. LoadLevel wins the level and adds 50,
    // MaxCurrency adds 20000, and both together give 100 + 20000 + 50 = 20150. Restart and
    // ResetAllLevels start a level a second time, hence two starts.
    const struct {
        std::string entries;
        int level;
        float money;
        std::size_t levelStarts;
        const char* line;  // the level-end line, or null for none
    } cases[] = {
        {"--debug-entry LoadLevel", 1, 150.0f, 1, "level 1: won, earned 0,"},
        {"--debug-entry MaxCurrency", 0, 20100.0f, 1, nullptr},
        {"--debug-entry Restart", 0, 100.0f, 2, nullptr},
        {"--debug-entry ResetAllLevels", 0, 100.0f, 2, nullptr},
        {"--debug-entry MaxCurrency --debug-entry LoadLevel", 1, 20150.0f, 1, "level 1: won,"},
    };
    for (const auto& c : cases) {
        // Every case uses the same folder name, yet its numbers hold only from a new save, so the
        // folder must be made afresh each time round.
        const auto dir = TempDir("entries");
        const auto result =
            RunBrimvale("--headless " + c.entries + " --seconds 5 --save-dir " + (dir / "save").string() +
                        " --dump-state " + (dir / "state.json").string());
        ASSERT_EQ(result.exitCode, 0) << c.entries << "\n" << result.output;
        std::ifstream in(dir / "state.json");
        const auto state = nlohmann::json::parse(in);
        EXPECT_EQ(state["save"]["level"], c.level) << c.entries;
        EXPECT_FLOAT_EQ(state["save"]["money"].get<float>(), c.money) << c.entries;
        EXPECT_EQ(Occurrences(result.output, "Level Started"), c.levelStarts) << c.entries << "\n"
                                                                              << result.output;
        // A null must not reach find, which would read it as a C string. For those cases nothing
        // is claimed about level-end lines.
        if (c.line) {
            EXPECT_NE(result.output.find(c.line), std::string::npos) << c.entries << "\n" << result.output;
        }
    }
    // Jump is no entry, so this is refused as a flag mistake, with status 2 and the flag named.
    const auto result = RunBrimvale("--headless --debug-entry Jump --seconds 1");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--debug-entry"), std::string::npos) << result.output;
}

}  // namespace
