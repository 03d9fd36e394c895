// The lab's figures per seed range, level and model, as the CSV and the chart write them, and
// the curve's checks read off them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/lab/LabChecks.h"
#include "tools/lab/LabReport.h"

namespace Brimvale {
namespace {

// Builds one run with just the figures the tests vary. The clock is 100 s, so seconds left read
// directly as a percentage of it. A lost run with `extra` counts as won after the extra time, and
// `extra` also clears the flag that the report's `reached` figure counts.
LabCell Cell(int range, int level, const char* model, bool won, float timeLeft, float earned = 100.0f,
             bool extra = false) {
    LabOutcome outcome;
    outcome.won = won;
    outcome.timeLeft = timeLeft;
    outcome.clock = 100.0f;
    outcome.earned = earned;
    outcome.target = 200.0f;
    outcome.extraTimeBought = extra ? 1 : 0;
    outcome.wonAfterExtra = extra && !won;
    outcome.attempts = won ? 1 : 2;
    outcome.startGold = 300.0f + static_cast<float>(level);
    outcome.boardSpent = 60.0f;
    return {range, level, model, 1, !extra, outcome};
}

// A run whose level never ended: a lesson held the clock with time on it.
LabCell Stalled(LabCell cell) {
    // The time left is kept on purpose, so the report has to ignore it for a level that never
    // ended.
    cell.outcome.ended = false;
    return cell;
}

// Each range is a name, a first seed and a count: {101, 2} means seeds 101 to 102. A cell's range
// number is an index into this list.
const std::vector<SeedRange> kRanges{{"tuning", 1, 4}, {"held-out", 101, 2}};

TEST(LabReport, RowsPerLevelModelAndRangeWithRatesIntervalsAndQuartiles) {
    // The cells are mixed on purpose: the report has to group them by level, then model, then
    // range, whatever order they come in.
    const LabReport report(
        {Cell(0, 1, "skilled", true, 40.0f, 250.0f), Cell(0, 1, "casual", false, 0.0f, 150.0f, true),
         Cell(0, 1, "skilled", true, 20.0f, 210.0f), Cell(0, 1, "casual", true, 10.0f, 200.0f),
         Cell(0, 1, "skilled", true, 30.0f, 230.0f), Cell(0, 1, "skilled", true, 10.0f, 205.0f),
         Cell(1, 1, "skilled", true, 50.0f), Cell(1, 1, "skilled", false, 0.0f),
         Cell(0, 2, "skilled", false, 0.0f), Stalled(Cell(0, 2, "skilled", false, 90.0f))},
        kRanges);
    const std::vector<LabRow>& rows = report.Rows();
    ASSERT_EQ(rows.size(), 4u) << "level 2 has no casual and no held-out run, so no row for them";
    EXPECT_EQ(report.Models(), (std::vector<std::string>{"skilled", "casual"}));
    const LabRow& skilled = rows[0];
    EXPECT_EQ(skilled.level, 1);
    EXPECT_EQ(skilled.model, "skilled");
    EXPECT_EQ(skilled.range, 0);
    EXPECT_EQ(skilled.runs, 4);
    EXPECT_DOUBLE_EQ(skilled.winRate, 1.0);
    // With 4 wins of 4 and z = 1.96 the bound is 4 / (4 + 3.84) = 0.510, well below the plain rate
    // of 1.
    EXPECT_NEAR(skilled.winLow, 0.5101, 1e-4) << "Wilson's lower bound for 4 of 4";
    // The sorted times are 10, 20, 30 and 40. Quartiles interpolate between neighbours: the lower
    // one sits at position 0.25 * 3 = 0.75, giving 10 + 0.75 * 10 = 17.5, and the upper at 2.25,
    // giving 32.5.
    EXPECT_DOUBLE_EQ(skilled.timeLeftMedian, 25.0);
    EXPECT_DOUBLE_EQ(skilled.timeLeftLow, 17.5);
    EXPECT_DOUBLE_EQ(skilled.timeLeftHigh, 32.5);
    EXPECT_DOUBLE_EQ(skilled.Share(skilled.timeLeftMedian), 0.25);
    EXPECT_DOUBLE_EQ(skilled.earnedMedian, 220.0);
    const LabRow& heldOut = rows[1];
    EXPECT_EQ(heldOut.range, 1) << "the held-out row sits beside the tuning one";
    EXPECT_DOUBLE_EQ(heldOut.winRate, 0.5);
    const LabRow& casual = rows[2];
    // One casual run won and the other was rescued by extra time. The rescue counts in
    // winAfterExtra and not here, or this rate would be 1.
    EXPECT_DOUBLE_EQ(casual.winRate, 0.5);
    EXPECT_DOUBLE_EQ(casual.extraTimeRate, 0.5);
    EXPECT_DOUBLE_EQ(casual.winAfterExtra, 0.5);
    EXPECT_DOUBLE_EQ(casual.attemptsMean, 1.5);
    EXPECT_EQ(casual.reached, 1);
    EXPECT_DOUBLE_EQ(rows[3].winRate, 0.0);
    EXPECT_DOUBLE_EQ(rows[3].stalled, 0.5);
    // The stalled run had 90 s on its clock. Counted as it stands, the upper quartile of 0 and 90
    // would be 67.5.
    EXPECT_DOUBLE_EQ(rows[3].timeLeftHigh, 0.0) << "a level that never ended has no time left to count";

    std::ostringstream csv, svg;
    report.WriteCsv(csv);
    std::istringstream lines(csv.str());
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    // Searching backwards from position 0 can match only at the start, so this checks the header's
    // beginning and leaves later columns free.
    EXPECT_EQ(header.rfind("range,seeds,level,model,runs,reached,win_rate,win_rate_low,win_rate_high,", 0),
              0u)
        << header;
    // Near the end, 1.100 is the median earned over the target (220 / 200), and 301 is the start
    // gold Cell gives level 1.
    EXPECT_EQ(
        first,
        "tuning,1-4,1,skilled,4,4,1.000,0.510,1.000,0.000,0.000,1.00,0.000,25.0,17.5,32.5,0.250,0.175,0.325,"
        "220,200,1.100,301,60");
    report.WriteSvg(svg, "test");
    const std::string chart = svg.str();
    const auto count = [&](const std::string& what) {
        int found = 0;
        for (std::size_t at = chart.find(what); at != std::string::npos; at = chart.find(what, at + 1))
            ++found;
        return found;
    };
    // The casual model has no held-out runs, so it adds one line to each chart where skilled adds
    // two.
    EXPECT_EQ(count("<polyline"), 2 * 3) << "per chart: skilled tuning, skilled held-out, casual tuning";
    EXPECT_EQ(count(R"(stroke-width="2.5" stroke-dasharray="7 4"/>)"), 2)
        << "the held-out line is dashed in both charts";
    EXPECT_NE(chart.find("seeds 101-102"), std::string::npos) << "the legend names the held-out seeds";
}

// Adds `of` runs, the first `wins` of them won with `timeLeft` and the rest lost with 0. The
// median time left equals `timeLeft` only when more than half are won.
void Rated(int level, const char* model, int wins, int of, float timeLeft, std::vector<LabCell>& cells) {
    for (int i = 0; i < of; ++i) cells.push_back(Cell(0, level, model, i < wins, i < wins ? timeLeft : 0.0f));
}

LabCheck::Verdict VerdictOf(const std::vector<LabCheck>& checks, const std::string& rule) {
    for (const LabCheck& check : checks)
        if (check.rule == rule) return check.verdict;
    // A missing rule fails the test here, so a reworded rule cannot pass for one that was not
    // applicable.
    ADD_FAILURE() << "no check " << rule;
    return LabCheck::Verdict::NotApplicable;
}

TEST(LabChecks, EachRulePassesAtItsEdgeAndFailsJustPastIt) {
    using V = LabCheck::Verdict;
    struct Case {
        const char* name;
        std::vector<int> casualWins;  // of 100, levels 1, 2, 3
        int skilledWinsOfLevel2;
        int idleWins;
        float casualLevel1TimeLeft, skilledLevel1TimeLeft;
        V drop, skilled, idle, firstCasual, firstSkilled, lastCasual;
    };
    const std::vector<Case> cases{
        {"at every edge",
         {97, 72, 47},
         95,
         0,
         15.0f,
         30.0f,
         V::Pass,
         V::Pass,
         V::Pass,
         V::Pass,
         V::Pass,
         V::Pass},
        {"a drop of 26 points",
         {97, 71, 47},
         95,
         0,
         15.0f,
         30.0f,
         V::Fail,
         V::Pass,
         V::Pass,
         V::Pass,
         V::Pass,
         V::Pass},
        {"just short everywhere",
         {96, 72, 71},
         94,
         1,
         14.9f,
         29.9f,
         V::Pass,
         V::Fail,
         V::Fail,
         V::Fail,
         V::Fail,
         V::Fail},
        {"level 1 won but too late",
         {100, 80, 34},
         100,
         0,
         10.0f,
         40.0f,
         V::Fail,
         V::Pass,
         V::Pass,
         V::Fail,
         V::Pass,
         V::Fail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LabCell> cells;
        for (int level = 1; level <= 3; ++level) {
            Rated(level, "casual", c.casualWins[static_cast<std::size_t>(level - 1)], 100,
                  level == 1 ? c.casualLevel1TimeLeft : 20.0f, cells);
            // The skilled rate varies on level 2 and the idle wins on level 3, so a check that
            // read level 1 alone would miss both.
            Rated(level, "skilled", level == 2 ? c.skilledWinsOfLevel2 : 100, 100,
                  level == 1 ? c.skilledLevel1TimeLeft : 50.0f, cells);
            Rated(level, "idle", level == 3 ? c.idleWins : 0, 100, 1.0f, cells);
        }
        const LabReport report(cells, {{"tuning", 1, 100}});
        // The 3 names the last level, which tells the last-level rule which row to read.
        const std::vector<LabCheck> checks = CheckCurve(report, 3);
        EXPECT_EQ(VerdictOf(checks, "no adjacent casual drop over 25 points"), c.drop);
        EXPECT_EQ(VerdictOf(checks, "skilled ≥ 95 % on every level"), c.skilled);
        EXPECT_EQ(VerdictOf(checks, "idle wins nothing"), c.idle);
        EXPECT_EQ(VerdictOf(checks, "level-1 casual ≥ 97 % with median time left ≥ 15 % of the clock"),
                  c.firstCasual);
        EXPECT_EQ(VerdictOf(checks, "level-1 skilled median time left ≥ 30 % of the clock"), c.firstSkilled);
        EXPECT_EQ(VerdictOf(checks, "last level casual between 35 % and 70 %"), c.lastCasual);
    }
}

TEST(LabChecks, ARangeWithoutTheModelOrLevelARuleReadsIsNotJudged) {
    std::vector<LabCell> cells;
    Rated(2, "skilled", 10, 10, 50.0f, cells);
    const LabReport report(cells, {{"tuning", 1, 10}});
    const std::vector<LabCheck> checks = CheckCurve(report, 24);
    // Skilled ran on level 2 alone, 10 wins of 10, and still passes: the rule judges the levels
    // the report has and does not ask for all 24.
    EXPECT_EQ(VerdictOf(checks, "skilled ≥ 95 % on every level"), LabCheck::Verdict::Pass);
    for (const char* rule :
         {"idle wins nothing", "no adjacent casual drop over 25 points",
          "level-1 skilled median time left ≥ 30 % of the clock", "last level casual between 35 % and 70 %"})
        EXPECT_EQ(VerdictOf(checks, rule), LabCheck::Verdict::NotApplicable) << rule;
    std::ostringstream printed;
    PrintChecks(report, checks, printed);
    EXPECT_NE(printed.str().find("PASS  tuning 1-10"), std::string::npos) << printed.str();
    // The verdict is padded to one width, so "n/a" takes three spaces where "PASS" takes two.
    EXPECT_NE(printed.str().find("n/a   tuning 1-10"), std::string::npos) << printed.str();
}

}  // namespace
}  // namespace Brimvale
