#pragma once
// LabChecks: the difficulty curve's rules, checked on a lab report for each seed range and
// printed as pass or fail lines —
//   idle wins nothing;
//   skilled ≥ 95 % on every level;
//   no adjacent casual drop over 25 points;
//   level-1 casual ≥ 97 % with median time left ≥ 15 % of the clock;
//   level-1 skilled median time left ≥ 30 % of the clock;
//   last level casual between 35 % and 70 %.
// A rule is not applicable to a range without the model or the level it reads. The rates are
// the measured ones at the level's first end; the intervals are printed beside them.

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/lab/LabReport.h"

namespace Brimvale {

struct LabCheck {
    std::string rule;
    int range = 0;
    enum class Verdict { Pass, Fail, NotApplicable } verdict = Verdict::NotApplicable;
    std::string detail;  // what decided it: the worst level, or why it does not apply
};

// `campaignLevels`: how many levels the campaign has, so the last-level rule reads its last.
std::vector<LabCheck> CheckCurve(const LabReport& report, int campaignLevels);
void PrintChecks(const LabReport& report, const std::vector<LabCheck>& checks, std::ostream& out);

}  // namespace Brimvale
