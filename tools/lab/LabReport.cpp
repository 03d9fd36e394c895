/*
 * Condenses single lab runs into one row per level, model and seed range, then writes those rows
 * as CSV, a text table or an SVG chart. The constructor does all the grouping and statistics;
 * afterwards the const methods only read the rows and ranges. Rows are ordered by level, then by
 * model in order of first appearance, then by range, and the chart depends on that order to draw
 * its lines from left to right. Each row holds its range as an index into the list of ranges, so
 * the two must stay in step.
 */
#include "tools/lab/LabReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>
#include <tuple>

#include "tools/lab/LabStats.h"

namespace Brimvale {
namespace {

// Colours go by a model's position in Models(), in the curves and in the legend alike, and start
// again after the fifth: the model at index 5 shares the colour of index 0.
const char* const kColours[] = {"#2E7D32", "#E07A2E", "#5B6BC0", "#B03A48", "#6D4C41"};
// The first range is drawn solid, the others dashed.
const char* const kDashes[] = {"", R"( stroke-dasharray="7 4")", R"( stroke-dasharray="2 3")"};

std::string Percent(double share) {
    return fmt::format("{:.0f}", 100.0 * share);
}

}  // namespace

// A range named base with seeds 1 to 200 gives "base 1-200".
std::string SeedRange::Label() const {
    return fmt::format("{} {}-{}", name, first, Last());
}

// Groups the cells first and then reduces each group to a row, so the cells may come in any order.
// That order still decides how the models are sorted.
LabReport::LabReport(const std::vector<LabCell>& cells, std::vector<SeedRange> ranges)
    : _ranges(std::move(ranges)) {
    std::vector<std::string> models;
    for (const LabCell& cell : cells)
        if (std::find(models.begin(), models.end(), cell.model) == models.end()) models.push_back(cell.model);
    // The search always finds the model, because the list was built from the same cells. Using the
    // position as a key keeps the models in the order given instead of sorting them by name.
    const auto modelOrder = [&](const std::string& model) {
        return std::find(models.begin(), models.end(), model) - models.begin();
    };
    // A std::map iterates in key order, and this is what sorts the rows by level, model and range.
    // A group exists only once a cell has been added to it, so front() below has an element.
    std::map<std::tuple<int, std::ptrdiff_t, int>, std::vector<const LabCell*>> groups;
    for (const LabCell& cell : cells)
        groups[{cell.level, modelOrder(cell.model), cell.range}].push_back(&cell);
    for (const auto& [key, group] : groups) {
        LabRow row{.range = std::get<2>(key), .level = std::get<0>(key), .model = group.front()->model};
        std::vector<double> timeLeft, earned, startGold, spent;
        int afterExtra = 0, extra = 0, attempts = 0, stalled = 0;
        for (const LabCell* cell : group) {
            const LabOutcome& o = cell->outcome;
            ++row.runs;
            row.reached += cell->reached;
            // Wins and wins after extra time are counted apart and become separate rates; the
            // second does not raise winRate.
            row.wins += o.won;
            afterExtra += o.wonAfterExtra;
            extra += o.extraTimeBought > 0;
            attempts += o.attempts;
            stalled += !o.ended;
            // The clock and the target are overwritten by each cell, so the row ends up with those
            // of its last cell.
            row.clock = static_cast<double>(o.clock);
            row.target = static_cast<double>(o.target);
            // A run that did not end has no meaningful time left and stays out of those quantiles.
            // It still counts as a run in every rate: with 10 runs of which 2 stalled, the median
            // uses 8 values while the win rate divides by 10.
            if (o.ended) timeLeft.push_back(static_cast<double>(o.timeLeft));
            earned.push_back(static_cast<double>(o.earned));
            startGold.push_back(static_cast<double>(o.startGold));
            spent.push_back(static_cast<double>(o.boardSpent));
        }
        // The count is turned into a double so that the divisions below are not whole-number ones:
        // 150 wins in 200 runs give 0.75, not 0. It is at least 1, as no group is empty.
        const double runs = row.runs;
        row.winRate = row.wins / runs;
        const LabStats::Interval interval = LabStats::WinRateInterval(row.wins, row.runs);
        row.winLow = interval.low;
        row.winHigh = interval.high;
        row.winAfterExtra = afterExtra / runs;
        row.extraTimeRate = extra / runs;
        row.attemptsMean = attempts / runs;
        row.stalled = stalled / runs;
        row.timeLeftMedian = LabStats::Quantile(timeLeft, 0.5);
        row.timeLeftLow = LabStats::Quantile(timeLeft, 0.25);
        row.timeLeftHigh = LabStats::Quantile(timeLeft, 0.75);
        row.earnedMedian = LabStats::Quantile(earned, 0.5);
        row.startGoldMedian = LabStats::Quantile(startGold, 0.5);
        row.boardSpentMedian = LabStats::Quantile(spent, 0.5);
        _rows.push_back(row);
    }
}

// Collects the names in row order. A model without cells at the lowest level can therefore come
// later here than it did among the input cells.
std::vector<std::string> LabReport::Models() const {
    std::vector<std::string> models;
    for (const LabRow& row : _rows)
        if (std::find(models.begin(), models.end(), row.model) == models.end()) models.push_back(row.model);
    return models;
}

// Returns a pointer into the rows, valid as long as the report is, or null when the combination
// was not run. Callers such as the level checks treat null as not applicable.
const LabRow* LabReport::Find(int range, int level, std::string_view model) const {
    for (const LabRow& row : _rows)
        if (row.range == range && row.level == level && row.model == model) return &row;
    return nullptr;
}

void LabReport::WriteCsv(std::ostream& out) const {
    // The names here and the values below must keep the same order and number. There are 24
    // columns but 25 arguments, since the seeds column joins the first and last seed. Adjacent
    // literals are concatenated, so a break inside a name does not split the column.
    out << "range,seeds,level,model,runs,reached,win_rate,win_rate_low,win_rate_high,won_after_extra_time,"
           "extra_time_bought,attempts_mean,stalled,time_left_median,time_left_q1,time_left_q3,time_left_"
           "share_"
           "median,"
           "time_left_share_q1,time_left_share_q3,earned_median,gold_target,earned_vs_target,start_gold_"
           "median,"
           "board_spent_median\n";
    for (const LabRow& r : _rows) {
        const SeedRange& range = _ranges.at(static_cast<std::size_t>(r.range));
        // Rates and shares are written as fractions from 0 to 1, unlike the table, which shows
        // percents. A target of zero gives a ratio of 0 instead of a division by zero.
        out << fmt::format(
            "{},{}-{},{},{},{},{},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.2f},{:.3f},{:.1f},{:.1f},{:.1f},{:."
            "3f},{:."
            "3f},"
            "{:.3f},{:.0f},{:.0f},{:.3f},{:.0f},{:.0f}\n",
            range.name, range.first, range.Last(), r.level, r.model, r.runs, r.reached, r.winRate, r.winLow,
            r.winHigh, r.winAfterExtra, r.extraTimeRate, r.attemptsMean, r.stalled, r.timeLeftMedian,
            r.timeLeftLow, r.timeLeftHigh, r.Share(r.timeLeftMedian), r.Share(r.timeLeftLow),
            r.Share(r.timeLeftHigh), r.earnedMedian, r.target, r.target > 0 ? r.earnedMedian / r.target : 0.0,
            r.startGoldMedian, r.boardSpentMedian);
    }
}

void LabReport::PrintTable(std::ostream& out) const {
    out << fmt::format("{:>5} {:<8} {:<9} {:>7} {:>15} {:>6} {:>16} {:>6} {:>5} {:>5} {:>6} {:>6}\n", "level",
                       "model", "seeds", "reached", "win (95 % int.)", "t left", "t q1..q3 (clock)", "earned",
                       "/targ", "extra", "start", "board");
    // Runs reached and runs played are joined into one text first, so that the width of 7 applies
    // to the pair, as in "180/200".
    for (const LabRow& r : _rows)
        out << fmt::format(
            "{:>5} {:<8} {:<9} {:>7} {:>4}% {:>4}..{:>3}% {:>5.1f}s {:>6}..{:>3}% ({:>3.0f}s) {:>6.0f} "
            "{:>5.2f} {:>4}% {:>6.0f} {:>6.0f}\n",
            r.level, r.model, _ranges.at(static_cast<std::size_t>(r.range)).name,
            fmt::format("{}/{}", r.reached, r.runs), Percent(r.winRate), Percent(r.winLow),
            Percent(r.winHigh), r.timeLeftMedian, Percent(r.Share(r.timeLeftLow)),
            Percent(r.Share(r.timeLeftHigh)), r.clock, r.earnedMedian,
            r.target > 0 ? r.earnedMedian / r.target : 0.0, Percent(r.extraTimeRate), r.startGoldMedian,
            r.boardSpentMedian);
}

void LabReport::WriteSvg(std::ostream& out, const std::string& title) const {
    // Two charts stacked: the win rate with its 95 % band on top, below the median time left as
    // a share of the clock with its quartile band. A band per model and range, faint.
    constexpr double kWidth = 960, kLeft = 70, kRight = 200, kChartHeight = 220, kTop = 80, kGap = 70;
    // The first level starts above any real one so that the minimum works. With no rows it stays
    // there, and the test after the loop brings it down to the last level, which is then 1.
    int lastLevel = 1, firstLevel = 1 << 30;
    for (const LabRow& r : _rows) {
        lastLevel = std::max(lastLevel, r.level);
        firstLevel = std::min(firstLevel, r.level);
    }
    if (firstLevel > lastLevel) firstLevel = lastLevel;
    const double plotWidth = kWidth - kLeft - kRight;
    // Spreads the levels evenly over the plot, which is 960 - 70 - 200 = 690 wide: with levels 1
    // to 20, level 1 lies at 70 and level 20 at 760. A single level would divide by zero and is
    // put in the middle, at 415.
    const auto x = [&](int level) {
        return kLeft + plotWidth * (lastLevel > firstLevel
                                        ? (level - firstLevel) / static_cast<double>(lastLevel - firstLevel)
                                        : 0.5);
    };
    // Comes to 80 + 440 + 70 + 60 = 650, the last 60 leaving room for the level numbers and the
    // axis title.
    const double height = kTop + 2 * kChartHeight + kGap + 60;
    // The line break is a literal of its own because a raw string would print the backslash and
    // the n as they stand.
    out << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="DejaVu Sans, sans-serif" font-size="12">)"
        "\n",
        kWidth, height);
    out << fmt::format(R"(<rect width="{}" height="{}" fill="#FFFDF8"/>)"
                       "\n",
                       kWidth, height);
    out << fmt::format(R"(<text x="{}" y="28" font-size="16" font-weight="bold">{}</text>)"
                       "\n",
                       kLeft, title);

    const std::vector<std::string> models = Models();
    for (int chart = 0; chart < 2; ++chart) {
        // The first chart runs from 80 to 300 and the second from 370 to 590.
        const double top = kTop + chart * (kChartHeight + kGap), bottom = top + kChartHeight;
        // SVG coordinates grow downwards, so a larger share is subtracted from the bottom: 0.5 in
        // the first chart gives 300 - 110 = 190. Clamping keeps a share outside 0 to 1 from
        // leaving the plot.
        const auto y = [&](double share) { return bottom - kChartHeight * std::clamp(share, 0.0, 1.0); };
        out << fmt::format(R"(<text x="{}" y="{}" font-weight="bold">{}</text>)"
                           "\n",
                           kLeft, top - 10,
                           chart == 0
                               ? "Win rate (%), with its 95 % interval"
                               : "Time left when the level ends, % of its clock: median, quartile band");
        // Five grid lines, at 0, 25, 50, 75 and 100 %; the label sits 4 lower to centre it on its
        // line.
        for (int step = 0; step <= 4; ++step) {
            const double share = step / 4.0;
            out << fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#DDD5C8"/>)"
                               R"(<text x="{}" y="{:.1f}" text-anchor="end">{:.0f}</text>)"
                               "\n",
                               kLeft, y(share), kLeft + plotWidth, y(share), kLeft - 8, y(share) + 4,
                               100 * share);
        }
        // Numbers every level between the first and the last, including those without a row.
        for (int level = firstLevel; level <= lastLevel; ++level)
            out << fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{}</text>)"
                               "\n",
                               x(level), bottom + 16, level);
        for (std::size_t m = 0; m < models.size(); ++m)
            for (std::size_t range = 0; range < _ranges.size(); ++range) {
                const char* colour = kColours[m % std::size(kColours)];
                // The band is one closed outline: along the upper values from left to right, then
                // back along the lower ones. Prepending reverses the lower edge: for levels 1 and
                // 2 the points run high 1, high 2, low 2, low 1. Appending them instead would make
                // the outline cross itself.
                std::string line, band, bandBack;
                for (const LabRow& r : _rows) {
                    if (r.model != models[m] || r.range != static_cast<int>(range)) continue;
                    const double value = chart == 0 ? r.winRate : r.Share(r.timeLeftMedian);
                    const double low = chart == 0 ? r.winLow : r.Share(r.timeLeftLow);
                    const double high = chart == 0 ? r.winHigh : r.Share(r.timeLeftHigh);
                    line += fmt::format("{:.1f},{:.1f} ", x(r.level), y(value));
                    band += fmt::format("{:.1f},{:.1f} ", x(r.level), y(high));
                    bandBack = fmt::format("{:.1f},{:.1f} ", x(r.level), y(low)) + bandBack;
                }
                // A model that was not run in this range has no points and draws nothing.
                if (line.empty()) continue;
                out << fmt::format(R"(<polygon points="{}{}" fill="{}" fill-opacity="0.1" stroke="none"/>)"
                                   "\n",
                                   band, bandBack, colour);
                // Drawn after its band, so the line lies on top of it. The index is capped, so the
                // third range and any later ones share the last dash pattern.
                out << fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2.5"{}/>)"
                                   "\n",
                                   line, colour, kDashes[std::min(range, std::size(kDashes) - 1)]);
            }
    }
    out << fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">level</text>)"
                       "\n",
                       kLeft + plotWidth / 2, height - 14);
    // The legend stands in the right margin, starting 20 beyond the plot. Models come first, by
    // colour alone, since the dash pattern depends on the range.
    double ly = kTop + 20;
    for (std::size_t m = 0; m < models.size(); ++m, ly += 22)
        out << fmt::format(R"(<line x1="{0}" y1="{1}" x2="{2}" y2="{1}" stroke="{3}" stroke-width="3"/>)"
                           R"(<text x="{4}" y="{5}">{6}</text>)"
                           "\n",
                           kWidth - kRight + 20, ly, kWidth - kRight + 50, kColours[m % std::size(kColours)],
                           kWidth - kRight + 58, ly + 4, models[m]);
    ly += 12;
    // Each range takes 34 instead of 22 because its entry has two lines of text, the name and the
    // seeds. The neutral grey shows that the pattern applies to every model.
    for (std::size_t range = 0; range < _ranges.size(); ++range, ly += 34)
        out << fmt::format(R"(<line x1="{0}" y1="{1}" x2="{2}" y2="{1}" stroke="#444" stroke-width="2"{3}/>)"
                           R"(<text x="{4}" y="{5}">{6}</text><text x="{4}" y="{7}">seeds {8}-{9}</text>)"
                           "\n",
                           kWidth - kRight + 20, ly, kWidth - kRight + 50,
                           kDashes[std::min(range, std::size(kDashes) - 1)], kWidth - kRight + 58, ly + 4,
                           _ranges[range].name, ly + 18, _ranges[range].first, _ranges[range].Last());
    out << "</svg>\n";
}

}  // namespace Brimvale
