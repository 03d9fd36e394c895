// The built-in player through the executable: a new save played three levels in a row,
// and a recording of its taps replayed without it ending in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "tests/common/ExecutableRun.h"

namespace {

std::string RunGame(const std::string& args, int& exitCode) {
    const auto result = testing_support::RunBrimvale(args, testing_support::Stderr::Dropped);
    exitCode = result.exitCode;
    return result.output;
}

std::filesystem::path TempDir(const std::string& name) { return testing_support::FreshTempDir("autoplay-" + name); }

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(AutoplayRun, ANewSavePlaysThreeLevelsAndWinsEach) {
    const auto dir = TempDir("three");
    int exitCode = 0;
    const std::string output = RunGame("--headless --autoplay --levels 3 --seconds 1200 --save-dir " + (dir / "save").string(), exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::regex line(R"(level (\d): won, earned \d+, target \d+, time left \d+\.\d s)");
    std::istringstream lines(output);
    std::string text;
    int level = 0;
    while (std::getline(lines, text)) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << "unexpected line: " << text;
        EXPECT_EQ(std::stoi(match[1]), ++level);
    }
    EXPECT_EQ(level, 3) << output;
}

TEST(AutoplayRun, ItsRecordingReplaysToTheSameEndState) {
    const auto dir = TempDir("replay");
    int exitCode = 0;
    const std::string played = RunGame("--headless --autoplay --levels 1 --seed 3 --save-dir " + (dir / "a").string() +
                                       " --record " + (dir / "taps.jsonl").string() + " --dump-state " +
                                       (dir / "played.json").string(),
                                   exitCode);
    ASSERT_EQ(exitCode, 0) << played;
    const std::string replayed = RunGame("--headless --levels 1 --seed 3 --save-dir " + (dir / "b").string() +
                                         " --replay " + (dir / "taps.jsonl").string() + " --dump-state " +
                                         (dir / "replayed.json").string(),
                                     exitCode);
    ASSERT_EQ(exitCode, 0) << replayed;
    EXPECT_EQ(played, replayed) << "the same level line";
    EXPECT_EQ(ReadJson(dir / "played.json"), ReadJson(dir / "replayed.json"));
}

}  // namespace
