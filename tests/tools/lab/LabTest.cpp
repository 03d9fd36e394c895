// The balancing lab as it is run: a quick pass over the whole campaign that holds the content
// to its first targets — the skilled player wins every level on every seed, the idle player,
// measured on the skilled player's saves, fails every one — with the held-out seeds beside the
// tuning ones, the curve's checks printed, and a later run of one level started from the cached
// saves of the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ExecutableRun.h"
#include "tests/common/GameWorld.h"
#include "tools/lab/LevelPlay.h"

namespace Brimvale {
namespace {

#ifdef BRIMVALE_LAB
using Row = std::map<std::string, std::string>;

// The first line names the columns, and each later line becomes a map from column name to text.
// Fields are split at every comma, with no quoting. A file that cannot be opened gives no rows, so
// the row counts checked by the callers fail rather than pass by accident.
std::vector<Row> ReadCsv(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        Row row;
        std::string value;
        // The index is tested before the read, so surplus fields are dropped. A line with too few
        // fields lacks the last columns, and row.at() on one of them throws.
        for (std::size_t i = 0; i < names.size() && std::getline(fields, value, ','); ++i)
            row[names[i]] = value;
        rows.push_back(row);
    }
    return rows;
}

// Whether a line of the output holds every part, in order.
bool PrintsLine(const std::string& output, const std::vector<std::string>& parts) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Each search starts where the part before it was found, which is what keeps the parts in
        // order. Once one is missing, npos stays and the other parts are skipped.
        std::size_t at = 0;
        for (const std::string& part : parts)
            if (at != std::string::npos) at = line.find(part, at);
        if (at != std::string::npos) return true;
    }
    return false;
}

TEST(Lab, EveryLevelIsWonBySkillOnEverySeedAndLostByIdlingAndALaterRunStartsFromTheCache) {
    const auto dir = testing_support::FreshTempDir("lab-quick");
    // Both runs get this same flag, so the second finds the saves the first left.
    const std::string cache = " --cache " + (dir / "cache").string();
    // One seed in each range: 1 for tuning, 1001 held out. Every row of the table therefore stands
    // for a single run.
    const auto run = testing_support::RunExecutable(
        BRIMVALE_LAB, "--seeds 1 --holdout-first-seed 1001 --models skilled,idle --jobs 4 --out " +
                          dir.string() + " --name quick --runs " + (dir / "runs.csv").string() + cache);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto rows = ReadCsv(dir / "quick.csv");
    testing_support::GameWorld world;
    const int templates = static_cast<int>(CampaignLevels(world.content()).size());
    // Two models times two ranges for each level: 10 levels would give 40 rows.
    ASSERT_EQ(static_cast<int>(rows.size()), 2 * 2 * templates) << run.output;
    // Keyed by range and level, as in "tuning3". The skilled row has to come before the idle row
    // of the same level and range, because at() throws on a key not yet stored.
    std::map<std::string, std::string> skilledGold;
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + row.at("level") + ", " + row.at("model") + ", " + row.at("range"));
        EXPECT_EQ(row.at("seeds"), row.at("range") == "tuning" ? "1-1" : "1001-1001");
        EXPECT_EQ(row.at("runs"), "1");
        EXPECT_EQ(row.at("reached"), "1");
        // With one run to a row the rate can only be one or zero, so the text is compared exactly.
        EXPECT_EQ(row.at("win_rate"), row.at("model") == "skilled" ? "1.000" : "0.000") << run.output;
        const std::string key = row.at("range") + row.at("level");
        if (row.at("model") == "skilled")
            skilledGold[key] = row.at("start_gold_median");
        else
            EXPECT_EQ(row.at("start_gold_median"), skilledGold.at(key)) << "idle plays from the skilled save";
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "quick.svg"));
    for (const char* range : {"tuning 1-1", "held-out 1001-1001"})
        for (const char* rule : {"skilled ≥ 95 % on every level", "idle wins nothing"})
            EXPECT_TRUE(PrintsLine(run.output, {"PASS", range, rule})) << range << ": " << rule << "\n"
                                                                       << run.output;
    // The runs file has a line for each run and the table a row for each single run, so the two
    // counts agree.
    EXPECT_EQ(ReadCsv(dir / "runs.csv").size(), rows.size());

    // The last level again, alone: from the cached save, with the same figures.
    std::filesystem::path build;
    // The path left in build is the last entry visited, so this relies on the cache holding one
    // folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "cache")) build = entry.path();
    // Only the last level's saves stay. If the second run played an earlier level, it would leave
    // a new entry here for the closing loop to find.
    for (const auto& entry : std::filesystem::directory_iterator(build))
        if (entry.path().filename().string().rfind("level-" + std::to_string(templates) + "-", 0) != 0)
            std::filesystem::remove_all(entry.path());
    const auto last = testing_support::RunExecutable(
        BRIMVALE_LAB, "--seeds 1 --holdout-first-seed 1001 --models skilled,idle --jobs 4 --from " +
                          std::to_string(templates) + " --out " + dir.string() + " --name last" + cache);
    ASSERT_EQ(last.exitCode, 0) << last.output;
    const auto lastRows = ReadCsv(dir / "last.csv");
    // One level, two models, two ranges.
    ASSERT_EQ(lastRows.size(), 4u);
    for (const Row& row : lastRows) {
        // Rows are paired by level, model and range, since the short table does not share the long
        // one's positions.
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
            return r.at("level") == row.at("level") && r.at("model") == row.at("model") &&
                   r.at("range") == row.at("range");
        });
        ASSERT_NE(same, rows.end());
        // Whole rows are compared, so every column must match as text, starting gold and win rate
        // included.
        EXPECT_EQ(*same, row);
    }
    // "level-" is six characters long, so the number starts at index 6: "level-12-" gives 12, and
    // a one-digit "7-" is still read by stoi as 7.
    for (const auto& entry : std::filesystem::directory_iterator(build))
        EXPECT_GE(std::stoi(entry.path().filename().string().substr(6, 2)), templates)
            << entry.path() << ": an earlier level was played again";
}

// Refused flags end with exit code 2. The cache that cannot be used, further down, ends with 1, so
// a script can tell the two apart.
TEST(Lab, BadFlagsAreRefusedSayingWhy) {
    struct Case {
        const char* args;
        const char* says;
    };
    // In the second case ten tuning seeds cover 1 to 10, and a held-out range starting at 5 falls
    // inside them.
    for (const Case& c : {Case{"--models skilled,expert --seeds 1", "no player model 'expert'"},
                          Case{"--seeds 10 --holdout-first-seed 5", "overlap the tuning seeds 1-10"},
                          Case{"--measure --seeds 1", "--measure writes its figures to --runs FILE"},
                          Case{"--from 5 --to 3", "--from 5 is past --to 3"}}) {
        const auto run = testing_support::RunExecutable(BRIMVALE_LAB, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // A plain file stands where the cache folder should go, so no folder can be made there. The
    // temporary stream closes at the end of its statement, before the lab starts.
    const auto file = testing_support::FreshTempDir("lab-cache-file") / "a-file";
    std::ofstream(file) << "not a folder";
    const auto unwritable =
        testing_support::RunExecutable(BRIMVALE_LAB, "--seeds 1 --cache " + file.string());
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.output.find("brimvale-lab: "), std::string::npos) << unwritable.output;
    EXPECT_NE(unwritable.output.find(file.string()), std::string::npos) << unwritable.output;
}
#endif

}  // namespace
}  // namespace Brimvale
