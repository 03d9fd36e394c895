// The built-in player through the executable: a new save played three levels in a row and
// forty (the whole campaign and the first endless levels), the upgrade board it builds on
// the way, and a recording of its taps replayed without it ending in the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/PersistentStore.h"
#include "tests/common/ExecutableRun.h"

namespace {

// Leaves stderr out of the returned text, because the tests match or compare the output line by
// line and stray diagnostics would fail them.
std::string RunGame(const std::string& args, int& exitCode) {
    const auto result = testing_support::RunBrimvale(args, testing_support::Stderr::Dropped);
    exitCode = result.exitCode;
    return result.output;
}

std::filesystem::path TempDir(const std::string& name) {
    // Each test passes its own name, which keeps their saves and dumps apart.
    return testing_support::FreshTempDir("autoplay-" + name);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // Parsing throws on a missing or malformed file, so a run that wrote no dump fails the test
    // here.
    return nlohmann::json::parse(in);
}

// Each level's end line of a run's output, in order: its number and "won" or "failed". A line
// of another form fails the test.
std::vector<std::pair<int, std::string>> LevelEnds(const std::string& output) {
    const std::regex line(R"(level (\d+): (won|failed), earned \d+, target \d+, time left \d+\.\d s)");
    std::vector<std::pair<int, std::string>> ends;
    std::istringstream lines(output);
    std::string text;
    while (std::getline(lines, text)) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(text, match, line)) << "unexpected line: " << text;
        if (!match.empty()) ends.emplace_back(std::stoi(match[1]), match[2]);
    }
    return ends;
}

// The ends of levels 1 to `count`, each won.
std::vector<std::pair<int, std::string>> AllWon(int count) {
    std::vector<std::pair<int, std::string>> ends;
    for (int level = 1; level <= count; ++level) ends.emplace_back(level, "won");
    return ends;
}

TEST(AutoplayRun, ANewSavePlaysThreeLevelsAndWinsEach) {
    const auto dir = TempDir("three");
    int exitCode = 0;
    const std::string output = RunGame(
        "--headless --autoplay --levels 3 --seconds 1200 --save-dir " + (dir / "save").string(), exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(LevelEnds(output), AllWon(3)) << output;
}

// The authored base price and production time of every machine kind, from the content.
std::map<std::string, std::pair<float, float>> AuthoredMachines() {
    const nlohmann::json machines =
        ReadJson(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "content/machines/machines.json");
    // A price or time left out of the content reads as 0, and if a type occurs twice the later
    // asset wins.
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
    // Same seed and level count, but a separate save directory and no --autoplay, so the taps come
    // from the recording alone.
    const std::string replayed =
        RunGame("--headless --levels 2 --seed 3 --save-dir " + (dir / "b").string() + " --replay " +
                    (dir / "taps.jsonl").string() + " --dump-state " + (dir / "replayed.json").string(),
                exitCode);
    ASSERT_EQ(exitCode, 0) << replayed;
    EXPECT_EQ(played, replayed) << "the same level line";
    // Compared as parsed JSON, so key order and spacing do not matter, while numbers must be
    // exactly equal, with no tolerance.
    EXPECT_EQ(ReadJson(dir / "played.json"), ReadJson(dir / "replayed.json"));
}

// The whole campaign and the first endless levels from a new save: the parlour, the
// conservatory and the diner, every level won, the gold still growing past the campaign.
TEST(AutoplayRun, FortyLevelsFromANewSaveAreAllWonThroughTheDinerAndTheGoldGoesOnGrowing) {
    const auto dir = TempDir("forty");
    const auto play = [&](int levels, const std::string& name, std::string& output) {
        int exitCode = 0;
        output = RunGame("--headless --autoplay --levels " + std::to_string(levels) + " --save-dir " +
                             (dir / name).string() + " --dump-state " + (dir / (name + ".json")).string(),
                         exitCode);
        EXPECT_EQ(exitCode, 0) << output;
        return ReadJson(dir / (name + ".json"));
    };
    std::string thirty, forty;
    const nlohmann::json afterThirty = play(30, "thirty", thirty);
    const nlohmann::json afterForty = play(40, "forty", forty);
    EXPECT_EQ(LevelEnds(forty), AllWon(40)) << forty;
    EXPECT_EQ(thirty, forty.substr(0, thirty.size())) << "the first thirty levels play the same";
    EXPECT_GT(afterForty["save"]["money"].get<double>(), afterThirty["save"]["money"].get<double>());
    std::set<std::string> kinds;  // the diner's machines, which level 30 has all of
    for (const auto& machine : afterThirty["machines"]) kinds.insert(machine["type"].get<std::string>());
    for (const char* kind : {"Coke", "Hamburger", "PotatoChips"}) EXPECT_TRUE(kinds.contains(kind)) << kind;
}

}  // namespace
