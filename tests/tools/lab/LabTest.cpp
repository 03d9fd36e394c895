// The balancing lab: its figures per level and model, and a quick run of the whole campaign
// through the brimvale-lab executable that holds the content to its first two targets — the
// skilled player wins every level on every seed, the idle player fails every one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ExecutableRun.h"
#include "tests/common/GameWorld.h"
#include "tools/lab/LabReport.h"

namespace Brimvale {
namespace {

LabCell Cell(int level, const char* model, bool won, float timeLeft, float earned = 100.0f,
             bool extra = false) {
    LabOutcome outcome;
    outcome.won = won;
    outcome.timeLeft = timeLeft;
    outcome.earned = earned;
    outcome.target = 200.0f;
    outcome.extraTimeBought = extra ? 1 : 0;
    outcome.wonAfterExtra = extra && !won;
    return {level, model, outcome};
}

TEST(LabReport, RowsPerLevelAndModelWithRatesAndQuartiles) {
    const LabReport report({Cell(1, "skilled", true, 40.0f, 250.0f),
                            Cell(1, "casual", false, 0.0f, 150.0f, true),
                            Cell(1, "skilled", true, 20.0f, 210.0f), Cell(1, "casual", true, 10.0f, 200.0f),
                            Cell(1, "skilled", true, 30.0f, 230.0f), Cell(1, "skilled", true, 10.0f, 205.0f),
                            Cell(2, "skilled", false, 0.0f)});
    const std::vector<LabRow>& rows = report.Rows();
    ASSERT_EQ(rows.size(), 3u) << "level 2 has no casual run, so no casual row";
    EXPECT_EQ(report.Models(), (std::vector<std::string>{"skilled", "casual"}));
    const LabRow& skilled = rows[0];
    EXPECT_EQ(skilled.level, 1);
    EXPECT_EQ(skilled.model, "skilled");
    EXPECT_EQ(skilled.runs, 4);
    EXPECT_DOUBLE_EQ(skilled.winRate, 1.0);
    EXPECT_DOUBLE_EQ(skilled.timeLeftMedian, 25.0);
    EXPECT_DOUBLE_EQ(skilled.timeLeftLow, 17.5);
    EXPECT_DOUBLE_EQ(skilled.timeLeftHigh, 32.5);
    EXPECT_DOUBLE_EQ(skilled.earnedMedian, 220.0);
    const LabRow& casual = rows[1];
    EXPECT_DOUBLE_EQ(casual.winRate, 0.5);
    EXPECT_DOUBLE_EQ(casual.extraTimeRate, 0.5);
    EXPECT_DOUBLE_EQ(casual.winAfterExtra, 0.5);
    EXPECT_DOUBLE_EQ(rows[2].winRate, 0.0);

    std::ostringstream csv, svg;
    report.WriteCsv(csv);
    std::istringstream lines(csv.str());
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(header.rfind("level,model,runs,win_rate,", 0), 0u) << header;
    EXPECT_EQ(first, "1,skilled,4,1.000,0.000,0.000,25.0,17.5,32.5,220,200,1.100,0");
    report.WriteSvg(svg, "test");
    const std::string chart = svg.str();
    int lines_drawn = 0;
    for (std::size_t at = chart.find("<polyline"); at != std::string::npos;
         at = chart.find("<polyline", at + 1))
        ++lines_drawn;
    EXPECT_EQ(lines_drawn, 4) << "one line per model in each of the two charts";
}

TEST(LabRun, ArrivalGoldCountsEveryEarlierLevel) {
    // The second level skips the board as the first does; its player keeps the first's gold.
    const std::vector<LevelBrief> levels = {{200, 90, 50}, {400, 120, 60}, {600, 120, 70}};
    EXPECT_FLOAT_EQ(ArrivalGold(levels, 0), 100.0f);
    EXPECT_FLOAT_EQ(ArrivalGold(levels, 1), 100.0f + 50 + 270);
    EXPECT_FLOAT_EQ(ArrivalGold(levels, 2), 100.0f + 50 + 270 + 60 + 360);
}

std::vector<std::map<std::string, std::string>> ReadCsv(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::stringstream header(line);
    for (std::string name; std::getline(header, name, ',');) names.push_back(name);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::map<std::string, std::string> row;
        std::string value;
        for (std::size_t i = 0; i < names.size() && std::getline(fields, value, ','); ++i)
            row[names[i]] = value;
        rows.push_back(row);
    }
    return rows;
}

#ifdef BRIMVALE_LAB
TEST(Lab, EveryLevelIsWonBySkillOnEverySeedAndLostByIdling) {
    const auto dir = testing_support::FreshTempDir("lab-quick");
    const auto run = testing_support::RunExecutable(
        BRIMVALE_LAB, "--seeds 2 --models skilled,idle --jobs 4 --out " + dir.string() + " --name quick");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto rows = ReadCsv(dir / "quick.csv");
    testing_support::GameWorld world;
    const int templates = static_cast<int>(CampaignLevels(world.content()).size());
    ASSERT_EQ(static_cast<int>(rows.size()), 2 * templates) << run.output;
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + row.at("level") + ", " + row.at("model"));
        EXPECT_EQ(row.at("runs"), "2");
        EXPECT_EQ(row.at("win_rate"), row.at("model") == "skilled" ? "1.000" : "0.000") << run.output;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "quick.svg"));
}

TEST(Lab, UnknownModelIsABadFlag) {
    const auto run = testing_support::RunExecutable(BRIMVALE_LAB, "--models skilled,expert --seeds 1");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("no player model 'expert'"), std::string::npos) << run.output;
}
#endif

}  // namespace
}  // namespace Brimvale
