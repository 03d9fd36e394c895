#pragma once
// LabReport: the balancing lab's results gathered per seed range, level and player model —
// win rate with its 95 % interval, extra time bought, attempts, the median and quartiles of
// the time left (in seconds and as a share of the clock), gold earned against the target,
// the gold a player arrives with and what it spends on the board, and how many seeds got to
// the level on their own wins — written as a CSV table and as an SVG chart of the difficulty
// curve: one line per model, the held-out seeds' line dashed beside the tuning seeds' line.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/lab/LevelPlay.h"

namespace Brimvale {

struct SeedRange {
    std::string name;  // "tuning", "held-out"
    std::uint32_t first = 1;
    int count = 0;
    std::uint32_t Last() const { return first + static_cast<std::uint32_t>(count) - 1; }
    bool Holds(std::uint32_t seed) const {
        return seed >= first && seed - first < static_cast<std::uint32_t>(count);
    }
    std::string Label() const;  // "tuning 1-200"
};

struct LabCell {
    int range = 0;  // index into the report's ranges
    int level = 0;  // 1-based, as the game counts
    std::string model;
    std::uint32_t seed = 0;
    bool reached = true;  // arrived on its own wins, carried past no earlier level
    LabOutcome outcome;
};

struct LabRow {
    int range = 0;
    int level = 0;
    std::string model;
    int runs = 0;
    int reached = 0;
    int wins = 0;
    double winRate = 0.0, winLow = 0.0, winHigh = 1.0;  // at the first end, with its 95 % interval
    double winAfterExtra = 0.0;                         // share of runs won only thanks to the extra minute
    double extraTimeRate = 0.0;                         // share of runs that bought extra time
    double attemptsMean = 0.0;  // attempts until the level was passed (or the player carried)
    double stalled = 0.0;       // share of runs whose level never ended: a lesson held the clock
    double clock = 0.0;
    // Quartiles, in seconds, of the runs whose level ended.
    double timeLeftMedian = 0.0, timeLeftLow = 0.0, timeLeftHigh = 0.0;
    double earnedMedian = 0.0, target = 0.0;
    double startGoldMedian = 0.0, boardSpentMedian = 0.0;

    double Share(double seconds) const { return clock > 0.0 ? seconds / clock : 0.0; }
};

class LabReport {
public:
    LabReport(const std::vector<LabCell>& cells, std::vector<SeedRange> ranges);
    // By level, then model (in first-seen order), then range.
    const std::vector<LabRow>& Rows() const { return _rows; }
    const std::vector<SeedRange>& Ranges() const { return _ranges; }
    std::vector<std::string> Models() const;
    // Null when the report has no such row.
    const LabRow* Find(int range, int level, std::string_view model) const;

    void WriteCsv(std::ostream& out) const;
    void WriteSvg(std::ostream& out, const std::string& title) const;
    void PrintTable(std::ostream& out) const;

private:
    std::vector<SeedRange> _ranges;
    std::vector<LabRow> _rows;
};

}  // namespace Brimvale
