// The brimvale executable as a user runs it: flags, exit codes, files it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/common/ExecutableRun.h"

namespace {

using testing_support::RunBrimvale;

std::filesystem::path TempDir(const std::string& name) { return testing_support::FreshTempDir("exe-" + name); }

TEST(Executable, UnknownFlagPrintsUsageAndExitsTwo) {
    for (const char* args : {"--nonsense", "--seconds", "--seconds -3", "--seed banana", "--player nobody"}) {
        const auto result = RunBrimvale(args);
        EXPECT_EQ(result.exitCode, 2) << args;
        EXPECT_NE(result.output.find("Usage:"), std::string::npos) << args;
    }
}

TEST(Executable, HeadlessRunForOneSecondWritesTheStateDumpAndTheSave) {
    const auto dir = TempDir("run");
    const auto dump = dir / "state.json";
    const auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() +
                                    " --dump-state " + dump.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["frame"], 60);
    EXPECT_TRUE(std::filesystem::exists(dir / "save" / "prefs.sqlite"));
}

TEST(Executable, HelpExitsZero) {
    const auto result = RunBrimvale("--help");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("--headless"), std::string::npos);
}

}  // namespace

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(Executable, ReplayedKeyPressWinsTheLevelAndIsRecordedAgain) {
    const auto dir = TempDir("replay");
    WriteFile(dir / "win.jsonl", "{\"frame\":30,\"event\":\"KeyDown\",\"key\":\"W\"}\n");
    const auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() + " --replay " +
                                    (dir / "win.jsonl").string() + " --record " + (dir / "again.jsonl").string() +
                                    " --dump-state " + (dir / "state.json").string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    std::ifstream in(dir / "state.json");
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["save"]["level"], 1) << "W won level 1";
    std::ifstream again(dir / "again.jsonl");
    std::string line;
    std::getline(again, line);
    EXPECT_EQ(line, R"({"frame":30,"event":"KeyDown","key":"W"})");
}

TEST(Executable, BadReplayAndBrokenContentExitTwoNamingTheFileAndPlace) {
    const auto dir = TempDir("bad");
    WriteFile(dir / "bad.jsonl", "{\"frame\":1,\"event\":\"Jump\"}\n");
    auto result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save").string() + " --replay " +
                              (dir / "bad.jsonl").string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("bad.jsonl:1:"), std::string::npos) << result.output;

    // A copy of the real content with one broken reference.
    const auto content = dir / "content";
    std::filesystem::copy(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content", content,
                          std::filesystem::copy_options::recursive);
    WriteFile(content / "recipes" / "broken.json",
              R"({"id": "recipes/broken", "type": "RecipesSO", "fields": {"orderedIngredients": ["ingredients/nope"]}})");
    result = RunBrimvale("--headless --seconds 1 --save-dir " + (dir / "save2").string() + " --content " +
                         content.string());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("broken.json: /fields/orderedIngredients/0: no asset 'ingredients/nope'"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "save2")) << "the save is not touched";
}

}  // namespace
