#pragma once
// LabReport: the balancing lab's results gathered per level and player model — win rate,
// median and spread (quartiles) of the time left, gold earned against the target, extra
// time bought and gold spent on the board — written as a CSV table and as an SVG chart of
// the difficulty curve (win rate and median time left per level, one line per model).

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/lab/LabRun.h"

namespace Brimvale {

struct LabCell {
    int level = 0;  // 1-based, as the game counts
    std::string model;
    LabOutcome outcome;
};

struct LabRow {
    int level = 0;
    std::string model;
    int runs = 0;
    double winRate = 0.0;        // 0..1, at the first end
    double winAfterExtra = 0.0;  // share of runs won only thanks to the extra minute
    double extraTimeRate = 0.0;  // share of runs that bought extra time
    double timeLeftMedian = 0.0, timeLeftLow = 0.0, timeLeftHigh = 0.0;  // quartiles
    double earnedMedian = 0.0, target = 0.0;
    double boardSpentMedian = 0.0;
};

class LabReport {
public:
    explicit LabReport(const std::vector<LabCell>& cells);
    const std::vector<LabRow>& Rows() const { return _rows; }
    std::vector<std::string> Models() const;

    void WriteCsv(std::ostream& out) const;
    void WriteSvg(std::ostream& out, const std::string& title) const;
    void PrintTable(std::ostream& out) const;

private:
    std::vector<LabRow> _rows;  // by level, then by model in first-seen order
};

}  // namespace Brimvale
