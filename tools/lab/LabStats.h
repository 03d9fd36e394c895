#pragma once
// LabStats: the few statistics the balancing lab reports — quartiles of a sample and the 95 %
// interval of a win rate.

#include <vector>

namespace Brimvale::LabStats {

struct Interval {
    double low = 0.0, high = 1.0;
};

// The Wilson score interval of `wins` in `runs` at 95 % (z = 1.96): unlike the plain
// p ± z·sd it stays within 0..1 and is honest at 0 and 100 %, where a level's rate often
// sits. No runs say nothing: 0..1.
Interval WinRateInterval(int wins, int runs);

// The q-quantile (0..1) by linear interpolation between order statistics, as spreadsheets
// compute quartiles; 0 for an empty sample.
double Quantile(std::vector<double> values, double q);

}  // namespace Brimvale::LabStats
