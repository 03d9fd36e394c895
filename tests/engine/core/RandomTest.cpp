/*
 * Checks that a random sequence depends on its seed and that integers, floats and points in the
 * unit circle stay within their bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        // One differing value among the hundred is enough, since two seeds may agree on single
        // draws.
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndReachesTheRest) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // From -2 up to but not including 3 there are five values: -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(4, 4), 4) << "an empty range yields its lower bound";
}

TEST(Random, FloatRangeAndUnitCircleStayInBounds) {
    Random r(9);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        const auto p = r.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
}

}  // namespace
}  // namespace engine
