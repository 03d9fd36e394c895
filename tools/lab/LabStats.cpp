/*
 * Sample statistics computed from plain numbers, with no state kept between calls.
 */
#include "tools/lab/LabStats.h"

#include <algorithm>
#include <cmath>

namespace Brimvale::LabStats {

// For 10 wins in 10 runs the centre is about 0.86 and the half-width 0.14, so the result is about
// 0.72 to 1.
Interval WinRateInterval(int wins, int runs) {
    if (runs <= 0) return {};
    constexpr double z = 1.96;
    const double n = runs, p = static_cast<double>(wins) / n, z2 = z * z;
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = z / (1.0 + z2 / n) * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Sorts its own copy. For 10, 20, 30, 40 and q 0.25, the position is 0.75 and the result 17.5.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

}  // namespace Brimvale::LabStats
