/*
 * Judges a finished lab report against fixed rules and prints the verdicts. CheckCurve runs the
 * same six checks for each seed range through three helpers: EveryLevel tests all rows of a model,
 * AdjacentDrops compares neighbouring levels, and OneLevel reads a single row. Each helper starts
 * from NotApplicable and moves to Pass or Fail only once it has rows to judge. PrintChecks looks
 * up range labels by index, so it needs a report with the same ranges as the one checked.
 */
#include "tools/lab/LabChecks.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace Brimvale {
namespace {

using Verdict = LabCheck::Verdict;

std::string Rate(const LabRow& row) {
    return fmt::format("{:.0f} % ({:.0f}-{:.0f})", 100 * row.winRate, 100 * row.winLow, 100 * row.winHigh);
}

// The rows of one model in one range, by level.
std::vector<const LabRow*> RowsOf(const LabReport& report, int range, std::string_view model) {
    // The pointers lead into the report's own rows, so they must not outlive it. Their level order
    // comes from the report, which groups its rows by level; AdjacentDrops relies on it.
    std::vector<const LabRow*> rows;
    for (const LabRow& row : report.Rows())
        if (row.range == range && row.model == model) rows.push_back(&row);
    return rows;
}

// Starts from Pass once there are rows, and each failing row adds itself to the detail, separated
// by semicolons. The predicate reads the unrounded rate while the detail shows whole percents, so
// a rate of 0.948 fails a 0.95 rule and is still printed as 95 %.
LabCheck EveryLevel(const LabReport& report, int range, std::string rule, std::string_view model,
                    const std::function<bool(const LabRow&)>& holds) {
    LabCheck check{std::move(rule), range, LabCheck::Verdict::NotApplicable, {}};
    const auto rows = RowsOf(report, range, model);
    if (rows.empty()) {
        check.detail = fmt::format("no {} runs", model);
        return check;
    }
    check.verdict = Verdict::Pass;
    for (const LabRow* row : rows)
        if (!holds(*row)) {
            check.detail +=
                fmt::format("{}level {}: {}", check.detail.empty() ? "" : "; ", row->level, Rate(*row));
            check.verdict = Verdict::Fail;
        }
    if (check.verdict == Verdict::Pass) check.detail = fmt::format("{} levels", rows.size());
    return check;
}

LabCheck AdjacentDrops(const LabReport& report, int range) {
    LabCheck check{"no adjacent casual drop over 25 points", range, LabCheck::Verdict::NotApplicable, {}};
    const auto rows = RowsOf(report, range, "casual");
    const LabRow* worstFrom = nullptr;
    double worst = -1.0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A gap in the levels is not compared across: with levels 1, 2 and 4, only 1 to 2 counts.
        if (rows[i]->level != rows[i - 1]->level + 1) continue;
        const double drop = rows[i - 1]->winRate - rows[i]->winRate;
        // The strict comparison keeps the earliest pair when two falls are equal.
        if (drop > worst) {
            worst = drop;
            worstFrom = rows[i - 1];
        }
    }
    if (!worstFrom) {
        check.detail = "no two adjacent casual levels";
        return check;
    }
    // Whole points as printed: a drop of 25.0 points passes, whatever the rounding of the rates.
    check.verdict = std::round(1000 * worst) <= 250 ? Verdict::Pass : Verdict::Fail;
    // Only the upper row is remembered, so the lower rate is worked out again: 0.80 with a fall of
    // 0.15 prints 65 %.
    check.detail =
        fmt::format("largest: level {} → {}, {:.0f} % → {:.0f} %", worstFrom->level, worstFrom->level + 1,
                    100 * worstFrom->winRate, 100 * (worstFrom->winRate - worst));
    return check;
}

// The detail gives both the win rate and the median time left whichever of them the rule reads, so
// a failure can be understood from its line.
LabCheck OneLevel(const LabReport& report, int range, std::string rule, int level, std::string_view model,
                  const std::function<bool(const LabRow&)>& holds) {
    LabCheck check{std::move(rule), range, LabCheck::Verdict::NotApplicable, {}};
    const LabRow* row = report.Find(range, level, model);
    if (!row) {
        check.detail = fmt::format("no {} runs of level {}", model, level);
        return check;
    }
    check.verdict = holds(*row) ? Verdict::Pass : Verdict::Fail;
    check.detail = fmt::format("{}, median time left {:.1f} s = {:.0f} % of {:.0f} s", Rate(*row),
                               row->timeLeftMedian, 100 * row->Share(row->timeLeftMedian), row->clock);
    return check;
}

}  // namespace

std::vector<LabCheck> CheckCurve(const LabReport& report, int campaignLevels) {
    std::vector<LabCheck> checks;
    for (int range = 0; range < static_cast<int>(report.Ranges().size()); ++range) {
        checks.push_back(EveryLevel(report, range, "idle wins nothing", "idle", [](const LabRow& row) {
            // The exact comparison with zero is sound because the rate is a count divided by the
            // runs, which is 0.0 when the count is zero.
            return row.wins == 0 && row.winAfterExtra == 0.0;
        }));
        checks.push_back(EveryLevel(report, range, "skilled ≥ 95 % on every level", "skilled",
                                    [](const LabRow& row) { return row.winRate >= 0.95; }));
        checks.push_back(AdjacentDrops(report, range));
        checks.push_back(OneLevel(
            report, range, "level-1 casual ≥ 97 % with median time left ≥ 15 % of the clock", 1, "casual",
            [](const LabRow& row) { return row.winRate >= 0.97 && row.Share(row.timeLeftMedian) >= 0.15; }));
        checks.push_back(OneLevel(report, range, "level-1 skilled median time left ≥ 30 % of the clock", 1,
                                  "skilled",
                                  [](const LabRow& row) { return row.Share(row.timeLeftMedian) >= 0.30; }));
        // Levels in the report count from 1, so the number of levels is also the number of the
        // last one.
        checks.push_back(
            OneLevel(report, range, "last level casual between 35 % and 70 %", campaignLevels, "casual",
                     [](const LabRow& row) { return row.winRate >= 0.35 && row.winRate <= 0.70; }));
    }
    return checks;
}

void PrintChecks(const LabReport& report, const std::vector<LabCheck>& checks, std::ostream& out) {
    for (const LabCheck& check : checks) {
        // The trailing space in the third text makes all verdicts four characters wide, which
        // keeps the columns aligned.
        const char* verdict = check.verdict == Verdict::Pass   ? "PASS"
                              : check.verdict == Verdict::Fail ? "FAIL"
                                                               : "n/a ";
        out << fmt::format("{}  {:<22} {}: {}\n", verdict,
                           report.Ranges().at(static_cast<std::size_t>(check.range)).Label(), check.rule,
                           check.detail);
    }
}

}  // namespace Brimvale
