/*
 * Boils single lab runs down to one row per level and player model, then renders those rows as a
 * CSV table, a console table and an SVG chart. The constructor does all the reducing, and the
 * writers only read `_rows`, so they can run in any order and more than once. Rows stand in rising
 * level order, which the chart relies on to draw its lines from left to right. A model without
 * runs at a level has no row there.
 */
#include "tools/lab/LabReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>

namespace Brimvale {
namespace {

// Linear interpolation between order statistics, as spreadsheets compute quartiles.
double Quantile(std::vector<double> values, double q) {
    // Keeps `size() - 1` below from wrapping round to a huge unsigned number.
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // A fractional position in the sorted list. For 10, 20, 30, 40 and q = 0.25 it is 0.75, so the
    // result lies three quarters of the way from 10 to 20: 17.5.
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // With a single value, or q = 1, `below` is already the last index; the clamp keeps the read
    // inside the vector.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

// Picked by a model's position in Models(), modulo the array's size, so both charts and the legend
// agree on a model's colour. A sixth model would share the first one's.
const char* const kColours[] = {"#2E7D32", "#E07A2E", "#5B6BC0", "#B03A48", "#6D4C41"};

}  // namespace

LabReport::LabReport(const std::vector<LabCell>& cells) {
    std::vector<std::string> models;
    for (const LabCell& cell : cells)
        if (std::find(models.begin(), models.end(), cell.model) == models.end()) models.push_back(cell.model);
    // The map sorts the levels whatever order the cells come in. Its pointers lead into `cells`,
    // so they must not outlive this constructor.
    std::map<int, std::vector<const LabCell*>> byLevel;
    for (const LabCell& cell : cells) byLevel[cell.level].push_back(&cell);
    for (const auto& [level, levelCells] : byLevel)
        for (const std::string& model : models) {
            std::vector<double> timeLeft, earned, spent;
            LabRow row{.level = level, .model = model};
            for (const LabCell* cell : levelCells) {
                if (cell->model != model) continue;
                const LabOutcome& o = cell->outcome;
                ++row.runs;
                // The rates are plain counts until the division after the loop: a bool adds 0 or
                // 1.
                row.winRate += o.won;
                row.winAfterExtra += o.wonAfterExtra;
                row.extraTimeRate += o.extraTimeBought > 0;
                // Overwritten by each run, not averaged: the row keeps the target of its last
                // cell.
                row.target = static_cast<double>(o.target);
                timeLeft.push_back(static_cast<double>(o.timeLeft));
                earned.push_back(static_cast<double>(o.earned));
                spent.push_back(static_cast<double>(o.boardSpent));
            }
            // Skips a model that was not played at this level; dividing by zero runs would put NaN
            // in the row.
            if (row.runs == 0) continue;
            const double runs = row.runs;
            row.winRate /= runs;
            // The share is of all runs, not of those that bought time. With 20 runs, 6 purchases
            // and 3 late wins, this is 0.15 and `extraTimeRate` is 0.3.
            row.winAfterExtra /= runs;
            row.extraTimeRate /= runs;
            row.timeLeftMedian = Quantile(timeLeft, 0.5);
            row.timeLeftLow = Quantile(timeLeft, 0.25);
            row.timeLeftHigh = Quantile(timeLeft, 0.75);
            row.earnedMedian = Quantile(earned, 0.5);
            row.boardSpentMedian = Quantile(spent, 0.5);
            _rows.push_back(row);
        }
}

std::vector<std::string> LabReport::Models() const {
    std::vector<std::string> models;
    for (const LabRow& row : _rows)
        if (std::find(models.begin(), models.end(), row.model) == models.end()) models.push_back(row.model);
    return models;
}

void LabReport::WriteCsv(std::ostream& out) const {
    out << "level,model,runs,win_rate,won_after_extra_time,extra_time_bought,time_left_median,time_left_q1,"
           "time_left_q3,earned_median,gold_target,earned_vs_target,board_spent_median\n";
    // A target of zero gives a ratio of 0 instead of a division by zero.
    for (const LabRow& r : _rows)
        out << fmt::format("{},{},{},{:.3f},{:.3f},{:.3f},{:.1f},{:.1f},{:.1f},{:.0f},{:.0f},{:.3f},{:.0f}\n",
                           r.level, r.model, r.runs, r.winRate, r.winAfterExtra, r.extraTimeRate,
                           r.timeLeftMedian, r.timeLeftLow, r.timeLeftHigh, r.earnedMedian, r.target,
                           r.target > 0 ? r.earnedMedian / r.target : 0.0, r.boardSpentMedian);
}

void LabReport::PrintTable(std::ostream& out) const {
    // Header widths include the units the rows add: the quartile column's 15 is 6 + 2 for the dots
    // + 6 + 1 for the "s". Change both format strings together.
    out << fmt::format("{:>5} {:<8} {:>4} {:>6} {:>8} {:>15} {:>7} {:>7} {:>6} {:>6}\n", "level", "model",
                       "runs", "win", "t median", "t q1..q3", "earned", "target", "extra", "board");
    for (const LabRow& r : _rows)
        out << fmt::format(
            "{:>5} {:<8} {:>4} {:>5.0f}% {:>7.1f}s {:>6.1f}..{:>6.1f}s {:>7.0f} {:>7.0f} {:>5.0f}% "
            "{:>6.0f}\n",
            r.level, r.model, r.runs, 100.0 * r.winRate, r.timeLeftMedian, r.timeLeftLow, r.timeLeftHigh,
            r.earnedMedian, r.target, 100.0 * r.extraTimeRate, r.boardSpentMedian);
}

void LabReport::WriteSvg(std::ostream& out, const std::string& title) const {
    // Two charts stacked: win rate on top, median time left (with its quartile band) below.
    constexpr double kWidth = 960, kLeft = 70, kRight = 150, kChartHeight = 220, kTop = 75, kGap = 70;
    // These starting values keep both scales usable when there are no rows or no time was left:
    // `maxValue` never reaches zero.
    int lastLevel = 1;
    double longestTime = 10.0;
    for (const LabRow& r : _rows) {
        lastLevel = std::max(lastLevel, r.level);
        longestTime = std::max(longestTime, r.timeLeftHigh);
    }
    // Rounds the axis up to a multiple of ten, so 83.2 s gives a scale up to 90.
    longestTime = std::ceil(longestTime / 10.0) * 10.0;
    const double plotWidth = kWidth - kLeft - kRight;
    // Level 1 sits at the left edge (70) and the last level at the right (810), even if the rows
    // begin at a later level. A lone level 1 goes to the middle, which also avoids dividing by
    // zero.
    const auto x = [&](int level) {
        return kLeft + plotWidth * (lastLevel > 1 ? (level - 1.0) / (lastLevel - 1.0) : 0.5);
    };
    const double height = kTop + 2 * kChartHeight + kGap + 60;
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
        // The win rate chart spans 75 to 295 and the time chart 365 to 585.
        const double top = kTop + chart * (kChartHeight + kGap), bottom = top + kChartHeight;
        const double maxValue = chart == 0 ? 100.0 : longestTime;
        // SVG's y axis points down, so values are taken off the bottom edge: a 50% win rate lands
        // at 295 - 110 = 185.
        const auto y = [&](double value) { return bottom - kChartHeight * value / maxValue; };
        out << fmt::format(
            R"(<text x="{}" y="{}" font-weight="bold">{}</text>)"
            "\n",
            kLeft, top - 10,
            chart == 0 ? "Win rate (%)" : "Time left when the level ends (s): median, quartile band");
        for (int step = 0; step <= 4; ++step) {
            const double value = maxValue * step / 4.0;
            out << fmt::format(R"(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#DDD5C8"/>)"
                               R"(<text x="{}" y="{:.1f}" text-anchor="end">{:.0f}</text>)"
                               "\n",
                               kLeft, y(value), kLeft + plotWidth, y(value), kLeft - 8, y(value) + 4, value);
        }
        for (int level = 1; level <= lastLevel; ++level)
            out << fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">{}</text>)"
                               "\n",
                               x(level), bottom + 16, level);
        for (std::size_t m = 0; m < models.size(); ++m) {
            const char* colour = kColours[m % std::size(kColours)];
            std::string line, band, bandBack;
            // A level this model has no row for adds no point; the line runs straight on to its
            // next level.
            for (const LabRow& r : _rows) {
                if (r.model != models[m]) continue;
                const double value = chart == 0 ? 100.0 * r.winRate : r.timeLeftMedian;
                line += fmt::format("{:.1f},{:.1f} ", x(r.level), y(value));
                band += fmt::format("{:.1f},{:.1f} ", x(r.level), y(r.timeLeftHigh));
                // Prepending reverses the lower edge, so the polygon goes out along the upper
                // quartile and comes back along the lower one without crossing itself.
                bandBack = fmt::format("{:.1f},{:.1f} ", x(r.level), y(r.timeLeftLow)) + bandBack;
            }
            // Written before the polyline because SVG paints in document order and the median must
            // lie on top of its band.
            if (chart == 1)
                out << fmt::format(R"(<polygon points="{}{}" fill="{}" fill-opacity="0.15" stroke="none"/>)"
                                   "\n",
                                   band, bandBack, colour);
            out << fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2.5"/>)"
                               "\n",
                               line, colour);
        }
    }
    out << fmt::format(R"(<text x="{:.1f}" y="{}" text-anchor="middle">level</text>)"
                       "\n",
                       kLeft + plotWidth / 2, height - 14);
    // The legend stands in the right margin, 22 units per model, in the same order as the colours
    // above.
    for (std::size_t m = 0; m < models.size(); ++m) {
        const double ly = kTop + 20 + 22.0 * static_cast<double>(m);
        out << fmt::format(R"(<line x1="{0}" y1="{1}" x2="{2}" y2="{1}" stroke="{3}" stroke-width="3"/>)"
                           R"(<text x="{4}" y="{5}">{6}</text>)"
                           "\n",
                           kWidth - kRight + 20, ly, kWidth - kRight + 50, kColours[m % std::size(kColours)],
                           kWidth - kRight + 58, ly + 4, models[m]);
    }
    out << "</svg>\n";
}

}  // namespace Brimvale
