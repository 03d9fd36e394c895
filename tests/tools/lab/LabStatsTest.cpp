// The lab's statistics: the Wilson interval of a win rate, checked against published values
// and its behaviour at the ends, and quartiles by interpolation.
#include <gtest/gtest.h>

#include "tools/lab/LabStats.h"

namespace Brimvale {
namespace {

TEST(LabStats, WinRateIntervalIsWilsonsAt95Percent) {
    struct Case {
        int wins, runs;
        double low, high;
    };
    // Worked out by hand from the score formula (5 in 10: 0.237-0.763, as textbooks give it).
    for (const Case& c :
         {Case{5, 10, 0.2366, 0.7634}, Case{0, 10, 0.0, 0.2775}, Case{10, 10, 0.7225, 1.0},
          Case{1, 20, 0.0089, 0.2361}, Case{190, 200, 0.9104, 0.9726}, Case{97, 100, 0.9155, 0.9897},
          Case{0, 200, 0.0, 0.0188}, Case{1, 1, 0.2065, 1.0}}) {
        const LabStats::Interval interval = LabStats::WinRateInterval(c.wins, c.runs);
        EXPECT_NEAR(interval.low, c.low, 5e-5) << c.wins << "/" << c.runs;
        EXPECT_NEAR(interval.high, c.high, 5e-5) << c.wins << "/" << c.runs;
    }
    const LabStats::Interval none = LabStats::WinRateInterval(0, 0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0) << "no runs say nothing";
}

TEST(LabStats, QuantilesInterpolateBetweenOrderStatistics) {
    const std::vector<double> times{40.0, 10.0, 30.0, 20.0};
    EXPECT_DOUBLE_EQ(LabStats::Quantile(times, 0.5), 25.0);
    EXPECT_DOUBLE_EQ(LabStats::Quantile(times, 0.25), 17.5);
    EXPECT_DOUBLE_EQ(LabStats::Quantile(times, 0.75), 32.5);
    EXPECT_DOUBLE_EQ(LabStats::Quantile(times, 0.0), 10.0);
    EXPECT_DOUBLE_EQ(LabStats::Quantile(times, 1.0), 40.0);
    EXPECT_DOUBLE_EQ(LabStats::Quantile({7.0}, 0.25), 7.0);
    EXPECT_DOUBLE_EQ(LabStats::Quantile({}, 0.5), 0.0);
}

}  // namespace
}  // namespace Brimvale
