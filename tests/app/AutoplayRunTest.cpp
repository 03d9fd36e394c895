// The built-in player through the executable: a new save played three levels in a row,
// the upgrade board it builds on the way, and a recording of its taps replayed without it
// ending in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "engine/store/PersistentStore.h"
#include "tests/common/ExecutableRun.h"

namespace {

std::string RunGame(const std::string& args, int& exitCode) {
    const auto result = testing_support::RunBrimvale(args, testing_support::Stderr::Dropped);
    exitCode = result.exitCode;
    return result.output;
}

std::filesystem::path TempDir(const std::string& name) {
    return testing_support::FreshTempDir("autoplay-" + name);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

TEST(AutoplayRun, ANewSavePlaysThreeLevelsAndWinsEach) {
    const auto dir = TempDir("three");
    int exitCode = 0;
    const std::string output = RunGame(
        "--headless --autoplay --levels 3 --seconds 1200 --save-dir " + (dir / "save").string(), exitCode);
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

// The authored base price and production time of every machine kind, from the content.
std::map<std::string, std::pair<float, float>> AuthoredMachines() {
    const nlohmann::json machines =
        ReadJson(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content/machines/machines.json");
    std::map<std::string, std::pair<float, float>> byType;
    for (const auto& asset : machines["assets"])
        byType[asset["fields"]["type"].get<std::string>()] = {asset["fields"].value("basePrice", 0.0f),
                                                              asset["fields"].value("baseProductTime", 0.0f)};
    return byType;
}

TEST(AutoplayRun, TheFirstBoardIsBoughtMergedSavedAndMakesItsMachineBetter) {
    const auto dir = TempDir("board");
    int exitCode = 0;
    const std::string output =
        RunGame("--headless --autoplay --levels 3 --seed 5 --save-dir " + (dir / "save").string() +
                    " --dump-state " + (dir / "state.json").string(),
                exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    ASSERT_NE(output.find("level 3: won"), std::string::npos) << output;
    const nlohmann::json state = ReadJson(dir / "state.json");
    const nlohmann::json& board = state["board"];
    EXPECT_GT(state["level"]["moneySpentOnPowerUps"].get<float>(), 0.0f) << board.dump();

    // The progress as the save keeps it: a star count for every level of the campaign, the
    // three won ones rated, their total, and the decorations bought (none yet).
    const nlohmann::json& progress = state["progress"];
    ASSERT_TRUE(progress["stars"].is_array()) << progress.dump();
    EXPECT_GE(progress["stars"].size(), 24u);
    int total = 0;
    for (std::size_t i = 0; i < progress["stars"].size(); ++i) {
        const int stars = progress["stars"][i].get<int>();
        if (i < 3) {
            EXPECT_GE(stars, 1) << "level " << i + 1;
        }
        total += stars;
    }
    EXPECT_EQ(progress["totalStars"].get<int>(), total);
    EXPECT_TRUE(progress["decorations"].is_array());

    const auto store = engine::PersistentStore::Open(dir / "save");
    const nlohmann::json saved = nlohmann::json::parse(store->GetString("PlacedPowerUps", "{}"));
    ASSERT_TRUE(saved.contains("PowerUpSaves")) << saved.dump();
    std::map<int, nlohmann::json> savedByCell;
    bool merged = false;
    for (const auto& record : saved["PowerUpSaves"]) {
        savedByCell[record["slotIndex"].get<int>()] = {{"id", record["powerUpId"]},
                                                       {"level", record["level"]}};
        merged |= record["level"].get<int>() >= 2;
    }
    EXPECT_TRUE(merged) << "two equal pieces became one of level 2: " << saved.dump();
    for (const auto& cell : board["cells"]) {
        const int index = cell["index"].get<int>();
        if (cell["piece"].is_null())
            EXPECT_FALSE(savedByCell.contains(index)) << "cell " << index;
        else
            EXPECT_EQ(savedByCell[index], cell["piece"]) << "cell " << index;
    }

    const auto authored = AuthoredMachines();
    bool upgraded = false;
    for (const auto& machine : state["machines"]) {
        const auto& [price, time] = authored.at(machine["type"].get<std::string>());
        upgraded |= machine["produceTime"].get<float>() < time - 1e-3f ||
                    machine["price"].get<float>() > price + 1e-3f;
    }
    EXPECT_TRUE(upgraded) << state["machines"].dump();
}

// Two levels, so that the recording holds the drags of the upgrade board too.
TEST(AutoplayRun, ItsRecordingReplaysToTheSameEndState) {
    const auto dir = TempDir("replay");
    int exitCode = 0;
    const std::string played = RunGame(
        "--headless --autoplay --levels 2 --seed 3 --save-dir " + (dir / "a").string() + " --record " +
            (dir / "taps.jsonl").string() + " --dump-state " + (dir / "played.json").string(),
        exitCode);
    ASSERT_EQ(exitCode, 0) << played;
    const std::string replayed =
        RunGame("--headless --levels 2 --seed 3 --save-dir " + (dir / "b").string() + " --replay " +
                    (dir / "taps.jsonl").string() + " --dump-state " + (dir / "replayed.json").string(),
                exitCode);
    ASSERT_EQ(exitCode, 0) << replayed;
    EXPECT_EQ(played, replayed) << "the same level line";
    EXPECT_EQ(ReadJson(dir / "played.json"), ReadJson(dir / "replayed.json"));
}

}  // namespace
